# SPDX-License-Identifier: GPL-3.0-or-later
# The date that the package's time stamps and the man pages show, so that
# two builds of the same sources give the same bytes: SOURCE_DATE_EPOCH when
# it is set, else the date of the last commit, else (sources without git)
# the date of the changelog's last entry.
# Sets VELMORA_SOURCE_DATE_EPOCH (seconds) and VELMORA_SOURCE_DATE (YYYY-MM-DD).
include_guard(GLOBAL)

set(VELMORA_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(VELMORA_SOURCE_DATE_EPOCH STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE VELMORA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      set(VELMORA_SOURCE_DATE_EPOCH "")
    endif()
  endif()
endif()
if(VELMORA_SOURCE_DATE_EPOCH STREQUAL "")
  file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
  # " -- maintainer  date": the date follows the last two spaces (the
  # maintainer is a template here, with or without an address).
  string(REGEX REPLACE "^ -- .*  " "" changelog_date "${trailer}")
  execute_process(COMMAND date -u -d "${changelog_date}" +%s
                  OUTPUT_VARIABLE VELMORA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT VELMORA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No source date: SOURCE_DATE_EPOCH is \"${VELMORA_SOURCE_DATE_EPOCH}\"")
endif()
# string(TIMESTAMP) reads SOURCE_DATE_EPOCH itself.
set(saved "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${VELMORA_SOURCE_DATE_EPOCH})
string(TIMESTAMP VELMORA_SOURCE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved}")
