# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same bytes wherever and whenever they are built:
# the folders of the sources and of the build do not reach the binaries, and
# what rcc compiles in bears the source date (cmake/SourceDate.cmake)
# instead of the files' times, which a checkout or a build sets.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)

# The debug information and __FILE__ name the sources ./numbers/... and the
# build's own files (moc's, rcc's) build/..., as Debian's packages do: gdb
# started in the source folder finds the sources (elsewhere, its `directory`
# names the folder). The build folder is often inside the sources: its map
# comes last, which GCC takes (the last that matches) as clang 14 does (the
# longest).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
# moc includes each header by its path from an include folder (the sources'
# root), not from moc's output: a build folder beside the sources gives the
# same debug information as one inside them.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# velmora_commands_at_source_date()
# Runs every custom command of the calling folder (rcc's among them) with
# SOURCE_DATE_EPOCH set to the source date: rcc writes it into the resources
# in place of each file's time.
function(velmora_commands_at_source_date)
  set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
               "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELMORA_SOURCE_DATE_EPOCH}")
endfunction()
