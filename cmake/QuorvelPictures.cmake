# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# The pictures are drawn as SVG and rendered while the tree is built
# (tools/render-picture.cpp), so that no SVG support is needed when the programs run. The
# programs carry them as bare pixels (".rgba"), shown without decoding; the desktop gets
# the window icon as PNG.

# The renderer runs on the build machine: where the tree is cross-built, it is built for
# that machine as a project of its own (tools/CMakeLists.txt).
if(CMAKE_CROSSCOMPILING)
    set(QUORVEL_RENDER_PICTURE ${PROJECT_BINARY_DIR}/tools/host/quorvel-render-picture)
    set(QUORVEL_RENDER_PICTURE_DEPENDS quorvel-host-tools ${QUORVEL_RENDER_PICTURE})
else()
    set(QUORVEL_RENDER_PICTURE quorvel-render-picture)
    set(QUORVEL_RENDER_PICTURE_DEPENDS quorvel-render-picture)
endif()

# quorvel_render_picture(SVG SIDE OUT): a build rule that renders the picture SVG to the
# square picture OUT (a path in the current binary directory, or relative to it; bare
# pixels where it ends in ".rgba", else PNG) with sides of SIDE pixels.
function(quorvel_render_picture svg side out)
    get_filename_component(svg ${svg} ABSOLUTE)
    get_filename_component(out ${out} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    get_filename_component(dir ${out} DIRECTORY)
    file(RELATIVE_PATH shown ${PROJECT_BINARY_DIR} ${out})
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND ${QUORVEL_RENDER_PICTURE} ${svg} ${side} ${out}
                       DEPENDS ${QUORVEL_RENDER_PICTURE_DEPENDS} ${svg}
                       COMMENT "Rendering ${shown} (${side} px)"
                       VERBATIM)
endfunction()
