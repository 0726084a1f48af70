# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside an install (velmora_install_configured writes the call): the
# prefix is known only now, and a cpack run and a cmake --install may differ.
# In: VELMORA_TEMPLATE, VELMORA_INSTALLED_NAME, VELMORA_DESTINATION,
# VELMORA_BINDIR, VELMORA_PROGRAM_FILE, VELMORA_STAGING and the template's
# own variables.

if(IS_ABSOLUTE "${VELMORA_BINDIR}")
  set(bindir "${VELMORA_BINDIR}")
else()
  set(bindir "${CMAKE_INSTALL_PREFIX}/${VELMORA_BINDIR}")
endif()
if(IS_ABSOLUTE "${VELMORA_DESTINATION}")
  set(destination "${VELMORA_DESTINATION}")
else()
  set(destination "${CMAKE_INSTALL_PREFIX}/${VELMORA_DESTINATION}")
endif()

# A desktop's menus find programs in /usr/bin by name. Anywhere else the
# folder may not be on their PATH yet (a new ~/.local/bin joins it at the
# next login): name the installed file itself.
if(bindir STREQUAL "/usr/bin")
  set(VELMORA_EXEC "${VELMORA_PROGRAM_FILE}")
else()
  set(VELMORA_EXEC "${bindir}/${VELMORA_PROGRAM_FILE}")
endif()
# An Exec argument with a blank or a reserved character goes in double
# quotes, with " ` $ and \ escaped by a backslash inside them; the entry's
# own string escapes then double every backslash, and a % is written %%.
if(NOT VELMORA_EXEC MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${VELMORA_EXEC}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(VELMORA_EXEC "\"${quoted}\"")
endif()

# One staging file per destination: a cpack run and a cmake --install may
# run at once from the same build.
string(MD5 staging_key "$ENV{DESTDIR}${destination}")
set(staged "${VELMORA_STAGING}/${staging_key}/${VELMORA_INSTALLED_NAME}")
configure_file("${VELMORA_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${staged}")
