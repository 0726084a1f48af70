# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules for files that a desktop or Debian wants in a form of their
# own: configured for the prefix they are installed to, or compressed.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/PackageDocs.cmake)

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

# velmora_install_file_target(TARGET)
# TARGET makes files that the install rules copy: the target
# velmora_install_files (the files without the programs) depends on it.
function(velmora_install_file_target target)
  if(NOT TARGET velmora_install_files)
    add_custom_target(velmora_install_files)
  endif()
  add_dependencies(velmora_install_files ${target})
endfunction()

# velmora_install_man_page(PAGE)
# Installs the man page PAGE (name.section), its date @VELMORA_SOURCE_DATE@
# set to the source date (cmake/SourceDate.cmake), compressed with gzip -9n
# as Debian wants it, into man<section> of the man pages' folder.
function(velmora_install_man_page page)
  get_filename_component(name "${page}" NAME)
  string(REGEX MATCH "[1-9]$" section "${name}")
  if(NOT section)
    message(FATAL_ERROR "velmora_install_man_page: ${page} has no section number")
  endif()
  set(dated "${CMAKE_CURRENT_BINARY_DIR}/man/${name}")
  configure_file("${page}" "${dated}" @ONLY)
  set(compressed "${dated}.gz")
  velmora_compress("${dated}" "${compressed}")
  install(FILES "${compressed}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()

# velmora_compress(FILE COMPRESSED)
# Builds COMPRESSED from FILE with gzip -9n: no name or time stamp inside, so
# the same file always gives the same bytes. COMPRESSED's folder exists at
# configure (FILE is configured into it).
function(velmora_compress file compressed)
  get_filename_component(name "${compressed}" NAME)
  add_custom_command(
    OUTPUT "${compressed}"
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh "${file}" "${compressed}"
    DEPENDS "${file}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  file(RELATIVE_PATH target "${PROJECT_BINARY_DIR}" "${compressed}")
  string(MAKE_C_IDENTIFIER "velmora_compress_${target}" target)
  add_custom_target(${target} ALL DEPENDS "${compressed}")
  velmora_install_file_target(${target})
endfunction()

# velmora_install_package_docs(PACKAGE)
# Installs what Debian wants beside every package's files into
# share/doc/PACKAGE: the copyright in its machine-readable form and the
# changelog, its entries signed by the package's maintainer, compressed.
# Every package gets the same two files, made once in the build's doc/.
function(velmora_install_package_docs package)
  set(folder "${PROJECT_BINARY_DIR}/doc")
  get_property(made GLOBAL PROPERTY VELMORA_PACKAGE_DOCS_MADE)
  if(NOT made)
    velmora_write_package_docs("${folder}")
    velmora_compress("${folder}/changelog" "${folder}/changelog.gz")
    set_property(GLOBAL PROPERTY VELMORA_PACKAGE_DOCS_MADE TRUE)
  endif()
  install(FILES "${folder}/copyright" "${folder}/changelog.gz"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}")
endfunction()

# velmora_link_guide(TARGET)
# The program TARGET, run where the build made it, finds the student guide
# as an installed one does, at ../share/velmora from its folder: there the
# build links the source tree's docs folder. So ./run.sh shows the guide as
# it is edited, and no program holds the path of the sources.
function(velmora_link_guide target)
  set(share "$<TARGET_FILE_DIR:${target}>/../share")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "${share}"
    COMMAND ${CMAKE_COMMAND} -E create_symlink "${PROJECT_SOURCE_DIR}/docs" "${share}/velmora"
    VERBATIM)
endfunction()
