# SPDX-License-Identifier: GPL-3.0-or-later
# Who signs the packages, and the two files Debian wants beside every
# package's files, for the build's packages (cmake/InstallRules.cmake) and
# for the page's, which cmake/WebPackage.cmake makes without a build.
# Reads VELMORA_MAINTAINER and VELMORA_HOMEPAGE (either may be empty) and
# PROJECT_SOURCE_DIR; sets VELMORA_PACKAGE_MAINTAINER: the maintainer given,
# else the one building (cmake/Builder.cmake).
include_guard(GLOBAL)

if("${VELMORA_MAINTAINER}" STREQUAL "")
  include(${CMAKE_CURRENT_LIST_DIR}/Builder.cmake)
  set(VELMORA_PACKAGE_MAINTAINER "${VELMORA_BUILDER}")
else()
  set(VELMORA_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
endif()

# velmora_write_package_docs(FOLDER)
# Writes into FOLDER the copyright in its machine-readable form (with the
# maintainer as the upstream contact and the homepage as the source, where
# given) and the changelog, its entries signed by the package's maintainer,
# not yet compressed.
function(velmora_write_package_docs folder)
  set(VELMORA_COPYRIGHT_UPSTREAM "")
  if(NOT "${VELMORA_MAINTAINER}" STREQUAL "")
    string(APPEND VELMORA_COPYRIGHT_UPSTREAM "\nUpstream-Contact: ${VELMORA_MAINTAINER}")
  endif()
  if(NOT "${VELMORA_HOMEPAGE}" STREQUAL "")
    string(APPEND VELMORA_COPYRIGHT_UPSTREAM "\nSource: ${VELMORA_HOMEPAGE}")
  endif()
  configure_file("${PROJECT_SOURCE_DIR}/data/changelog" "${folder}/changelog" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/data/copyright" "${folder}/copyright" @ONLY)
endfunction()
