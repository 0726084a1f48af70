# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages, made from the install rules' two components: in the
# build folder, `cpack -G DEB` writes velmora_<version>_<arch>.deb (the
# program, its desktop files and guide) and velmora-lab_<version>_<arch>.deb
# (the teacher's command line, which needs no desktop), both installing to
# /usr. Included last from the top CMakeLists.txt, so that every program is
# known.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Proyecto Velmora")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_PACKAGE_MAINTAINER}")
if(NOT VELMORA_HOMEPAGE STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_HOMEPAGE}")
endif()
# The install rules see the package's own prefix, /usr, and write below a
# staging DESTDIR: the desktop entry names the program as under /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack reads this first. It packs what the build made: it builds the
# project (nothing to do after a full build), so that `cpack -G DEB` works
# after ./run.sh, which builds the program alone. And the same sources give
# the same bytes: every time stamp in the packages is the source date
# (cmake/SourceDate.cmake) unless the caller sets one.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "
execute_process(COMMAND [==[${CMAKE_COMMAND}]==] --build [==[${PROJECT_BINARY_DIR}]==]
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR \"The build of what the packages hold failed\")
endif()
if(\"\$ENV{SOURCE_DATE_EPOCH}\" STREQUAL \"\")
  set(ENV{SOURCE_DATE_EPOCH} ${VELMORA_SOURCE_DATE_EPOCH})
endif()
")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL velmora velmora-lab)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_VELMORA_PACKAGE_NAME velmora)
set(CPACK_DEBIAN_VELMORA-LAB_PACKAGE_NAME velmora-lab)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps, for each package alone. At run
# time the program also needs the font its screens were laid out for, a
# proportional sans for its menus and dialogs (fontconfig's default sans,
# without it, may be a monospace face) and Qt's Spanish texts; the xcb
# platform plugin is in libqt6gui6, and the icon is PNG pictures that need
# no plugin. velmora-lab's libxlsxwriter4 (its workbooks) comes from
# dpkg-shlibdeps too: only velmora-lab links it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_VELMORA_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_VELMORA_PACKAGE_RECOMMENDS velmora-lab)

set(description_en [=[
Generación de Velmora is a desktop teaching tool for pseudo-random number
generation, with a Spanish interface. The student picks one of eight
classic methods (linear, multiplicative, additive and quadratic
congruential, middle square, middle product, constant multiplier, Blum Blum
Shub), types its parameters and gets a run of 50 numbers between 0 and 1,
then tests it: first repeated value, mean, variance and chi-square, with
table values, further tests, p-values and plots at hand. A student guide
with pictures is included.]=])
set(description_es [=[
Generación de Velmora es una herramienta de escritorio para aprender la
generación de números pseudoaleatorios. El estudiante elige uno de ocho
métodos clásicos (congruencial lineal, multiplicativo, aditivo y
cuadrático, cuadrados medios, productos medios, multiplicador constante,
Blum, Blum y Shub), escribe sus parámetros y obtiene una serie de 50
números entre 0 y 1, que luego prueba: primer valor repetido, media,
varianza y chi-cuadrada, con valores de tablas, más pruebas, valores p y
gráficas a mano. Incluye una guía del estudiante con imágenes.]=])
string(APPEND description_en "\n\n" [=[
velmora-lab, a command line for teachers, reproduces runs and tests data
files with the same rules (package velmora-lab).]=])
string(APPEND description_es "\n\n" [=[
velmora-lab, una línea de órdenes para el profesor, reproduce series y
prueba archivos de datos con las mismas reglas (paquete velmora-lab).]=])
set(description_lab_en [=[
velmora-lab is the command line of Generación de Velmora, a teaching tool
for pseudo-random number generation with a Spanish interface: for the
teacher, it reproduces runs of the eight methods and tests data files with
the same rules as the program's screens, without a desktop.]=])
set(description_lab_es [=[
velmora-lab es la línea de órdenes de Generación de Velmora, para el
profesor: reproduce series de los ocho métodos y prueba archivos de datos
con las mismas reglas que las pantallas del programa, sin escritorio.]=])
set(CPACK_DEBIAN_VELMORA_DESCRIPTION
    "teaching tool for pseudo-random number generators (Spanish interface)\n${description_en}\n\n${description_es}")
set(CPACK_DEBIAN_VELMORA-LAB_DESCRIPTION
    "command line of the teaching tool for pseudo-random numbers\n${description_lab_en}\n\n${description_lab_es}")

include(CPack)
