# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules for files that a desktop or Debian wants in a form of their
# own: configured for the prefix they are installed to, or compressed.
include_guard(GLOBAL)
include(GNUInstallDirs)

# velmora_install_configured(TEMPLATE NAME DESTINATION [VARIABLE...])
# Installs TEMPLATE, configured (@VAR@ only) when it is installed, as NAME in
# DESTINATION under the prefix of that install, whichever it is (cmake
# --install --prefix, or cpack). The template sees each VARIABLE with its
# value here, which may hold generator expressions, VELMORA_PROGRAM_FILE: the
# program's file name, and VELMORA_EXEC: the command that starts the program,
# by name under /usr and by its full path under any other prefix, quoted as
# a desktop entry's Exec wants it.
function(velmora_install_configured template name destination)
  set(values "")
  # A bracket argument drops a newline right after its opening: one is
  # written there, so that a value's own first newline is kept.
  foreach(variable IN LISTS ARGN)
    string(APPEND values "set(${variable} [==[\n${${variable}}]==])\n")
  endforeach()
  install(CODE "${values}
set(VELMORA_TEMPLATE [==[${template}]==])
set(VELMORA_INSTALLED_NAME [==[${name}]==])
set(VELMORA_DESTINATION [==[${destination}]==])
set(VELMORA_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
set(VELMORA_PROGRAM_FILE [==[$<TARGET_FILE_NAME:velmora>]==])
set(VELMORA_STAGING [==[${CMAKE_CURRENT_BINARY_DIR}/configured-at-install]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/ConfigureAtInstall.cmake]==])")
endfunction()

# velmora_install_man_page(PAGE)
# Installs the man page PAGE (name.section) compressed with gzip -9n, as
# Debian wants it, into man<section> of the man pages' folder.
function(velmora_install_man_page page)
  get_filename_component(name "${page}" NAME)
  string(REGEX MATCH "[1-9]$" section "${name}")
  if(NOT section)
    message(FATAL_ERROR "velmora_install_man_page: ${page} has no section number")
  endif()
  set(compressed "${CMAKE_CURRENT_BINARY_DIR}/man/${name}.gz")
  velmora_compress("${page}" "${compressed}")
  install(FILES "${compressed}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()

# velmora_compress(FILE COMPRESSED)
# Builds COMPRESSED from FILE with gzip -9n: no name or time stamp inside, so
# the same file always gives the same bytes.
function(velmora_compress file compressed)
  get_filename_component(name "${compressed}" NAME)
  add_custom_command(
    OUTPUT "${compressed}"
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh "${file}" "${compressed}"
    DEPENDS "${file}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "velmora_compress_${name}" target)
  add_custom_target(${target} ALL DEPENDS "${compressed}")
endfunction()
