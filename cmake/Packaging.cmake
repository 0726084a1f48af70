# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made from the install rules: in the build folder,
# `cpack -G DEB` writes velmora_<version>_<arch>.deb, which installs to /usr.
# Included last from the top CMakeLists.txt, so that every program is known.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Proyecto Velmora")
set(CPACK_PACKAGE_CONTACT "Proyecto Velmora <velmora@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELMORA_HOMEPAGE})
# The install rules see the package's own prefix, /usr, and write below a
# staging DESTDIR: the desktop entry names the program as under /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps. At run time the program also needs
# the font its screens were laid out for and Qt's Spanish texts; the xcb
# platform plugin is in libqt6gui6 and the icon needs no plugin (it is
# rendered by libqt6svg6, which the program links).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")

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
# The teacher's command line, when it is built, in a paragraph of its own.
if(TARGET velmora-lab)
  string(APPEND description_en "\n\n" [=[
velmora-lab, a command line for teachers, reproduces runs and tests data
files with the same rules.]=])
  string(APPEND description_es "\n\n" [=[
velmora-lab, una línea de órdenes para el profesor, reproduce series y
prueba archivos de datos con las mismas reglas.]=])
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching tool for pseudo-random number generators (Spanish interface)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description_en}\n\n${description_es}")

include(CPack)
