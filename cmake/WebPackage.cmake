# SPDX-License-Identifier: GPL-3.0-or-later
# The page's Debian package, velmora-web_<version>_all.deb: the static
# folder that ./web.sh builds (build-web/sitio/) under
# /usr/share/velmora-web/, with the copyright and changelog of the other
# packages. The page needs emscripten, which the native build does not use,
# so this script packs the built folder by itself, with dpkg-deb:
#   cmake -DSITE=build-web/sitio -DOUTPUT=build-web -P cmake/WebPackage.cmake
# VELMORA_MAINTAINER and VELMORA_HOMEPAGE may be given as in the build.
# Every file bears the source date (cmake/SourceDate.cmake): the same
# sources and page give the same bytes.
cmake_minimum_required(VERSION 3.25)
foreach(variable SITE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "usage: cmake -DSITE=FOLDER -DOUTPUT=FOLDER -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()
get_filename_component(SITE "${SITE}" ABSOLUTE)
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)
if(NOT EXISTS "${SITE}/index.html")
  message(FATAL_ERROR "${SITE} holds no page (index.html): build it first with ./web.sh --solo-construir")
endif()
get_filename_component(PROJECT_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/PackageDocs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
# The version is the project's.
file(STRINGS "${PROJECT_SOURCE_DIR}/CMakeLists.txt" project_line REGEX "^project\\(velmora VERSION ")
string(REGEX REPLACE "^project\\(velmora VERSION ([0-9.]+).*" "\\1" version "${project_line}")

set(package velmora-web)
set(staging "${OUTPUT}/${package}-staging")
set(share "${staging}/usr/share/${package}")
set(docs "${staging}/usr/share/doc/${package}")
file(REMOVE_RECURSE "${staging}")
file(MAKE_DIRECTORY "${share}" "${docs}" "${staging}/DEBIAN")
file(COPY "${SITE}/" DESTINATION "${share}")

# The fonts the page ships are Debian's own (fonts-liberation2): links to
# them, as Debian wants, instead of second copies (a teacher copying the
# installed folder takes the files with cp -rL).
set(font_package fonts-liberation2)
execute_process(COMMAND dpkg -L ${font_package} OUTPUT_VARIABLE font_files
                RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${font_package} is not installed")
endif()
string(REPLACE "\n" ";" font_files "${font_files}")
set(debian_hashes "")
foreach(path IN LISTS font_files)
  if(NOT IS_DIRECTORY "${path}" AND EXISTS "${path}")
    file(SHA256 "${path}" hash)
    list(APPEND debian_hashes "${hash}=${path}")
  endif()
endforeach()
file(GLOB_RECURSE page_files LIST_DIRECTORIES false "${share}/*")
set(linked 0)
foreach(path IN LISTS page_files)
  file(SHA256 "${path}" hash)
  set(same ${debian_hashes})
  list(FILTER same INCLUDE REGEX "^${hash}=")
  if(NOT same STREQUAL "")
    list(GET same 0 same)
    string(REGEX REPLACE "^[^=]*=" "" same "${same}")
    get_filename_component(folder "${path}" DIRECTORY)
    # Within /usr a link is relative.
    file(RELATIVE_PATH target "${folder}" "${staging}${same}")
    file(REMOVE "${path}")
    file(CREATE_LINK "${target}" "${path}" SYMBOLIC)
    math(EXPR linked "${linked} + 1")
  endif()
endforeach()
if(linked EQUAL 0)
  message(FATAL_ERROR "none of the page's files is one of ${font_package}'s: its fonts are not Debian's")
endif()

velmora_write_package_docs("${docs}")
execute_process(COMMAND gzip -9n "${docs}/changelog" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on the changelog")
endif()

# The control files: the checksums of the files (not the links), and the
# fields, with the installed size as dpkg-gencontrol counts it (each file's
# KiB rounded up, one for each folder and link).
file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE "${staging}" "${staging}/usr/*")
list(SORT files)
set(md5sums "")
set(kibibytes 0)
foreach(path IN LISTS files)
  if(IS_SYMLINK "${staging}/${path}" OR IS_DIRECTORY "${staging}/${path}")
    math(EXPR kibibytes "${kibibytes} + 1")
  else()
    file(MD5 "${staging}/${path}" sum)
    string(APPEND md5sums "${sum}  ${path}\n")
    file(SIZE "${staging}/${path}" bytes)
    math(EXPR kibibytes "${kibibytes} + (${bytes} + 1023) / 1024")
  endif()
endforeach()
file(WRITE "${staging}/DEBIAN/md5sums" "${md5sums}")
set(homepage "")
if(NOT "${VELMORA_HOMEPAGE}" STREQUAL "")
  set(homepage "Homepage: ${VELMORA_HOMEPAGE}\n")
endif()
file(WRITE "${staging}/DEBIAN/control" "Package: ${package}
Version: ${version}
Architecture: all
Maintainer: ${VELMORA_PACKAGE_MAINTAINER}
Installed-Size: ${kibibytes}
Depends: ${font_package}
Section: education
Priority: optional
${homepage}Description: teaching tool for pseudo-random numbers as a web page (Spanish)
 Generación de Velmora teaches pseudo-random number generation, with a
 Spanish interface: eight classic methods, a run of 50 numbers between 0
 and 1, and its tests. This package holds it as a static web page, the
 same screens and numbers as the desktop program, computed in the
 browser by the program's core compiled to WebAssembly.
 .
 A teacher publishes the folder /usr/share/velmora-web/ on any web
 server; students use it from any browser, installing nothing.
 .
 Generación de Velmora enseña la generación de números pseudoaleatorios:
 ocho métodos clásicos, una serie de 50 números entre 0 y 1 y sus
 pruebas. Este paquete la trae como página web estática, con las mismas
 pantallas y números que el programa de escritorio, calculados en el
 navegador por el núcleo del programa compilado a WebAssembly.
")

# Owners and modes as Debian's tools give them, and every time the source
# date's.
execute_process(COMMAND chmod -R u=rwX,go=rX "${staging}" RESULT_VARIABLE status)
if(status EQUAL 0)
  execute_process(COMMAND find "${staging}" -exec touch -h -d "@${VELMORA_SOURCE_DATE_EPOCH}" {} +
                  RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot set the modes and times of ${staging}")
endif()
set(deb "${OUTPUT}/${package}_${version}_all.deb")
# One compressor thread: the same bytes on a machine of any size.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELMORA_SOURCE_DATE_EPOCH}
                        dpkg-deb --root-owner-group --threads-max=1 --build "${staging}" "${deb}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not build ${deb}")
endif()
file(REMOVE_RECURSE "${staging}")
