# SPDX-License-Identifier: GPL-3.0-or-later
# Who is building, as "Name <address>", for a package that no distributor
# names a maintainer for: DEBFULLNAME and DEBEMAIL as Debian's tools read
# them, else the name and address that git commits under here, else the
# user at this host.
# Sets VELMORA_BUILDER.
include_guard(GLOBAL)

set(name "$ENV{DEBFULLNAME}")
set(address "$ENV{DEBEMAIL}")
find_package(Git QUIET)
foreach(pair IN ITEMS "name;user.name" "address;user.email")
  list(GET pair 0 variable)
  list(GET pair 1 key)
  if(${variable} STREQUAL "" AND GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} config ${key}
                    OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endforeach()
if(name STREQUAL "" OR address STREQUAL "")
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  cmake_host_system_information(RESULT host QUERY FQDN)
  if(name STREQUAL "")
    set(name "${user}")
  endif()
  if(address STREQUAL "")
    set(address "${user}@${host}")
  endif()
endif()
set(VELMORA_BUILDER "${name} <${address}>")
