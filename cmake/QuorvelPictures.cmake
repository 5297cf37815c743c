# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# The pictures are drawn as SVG and rendered while the tree is built
# (tools/render-picture.cpp), so that no SVG support is needed when the programs run. The
# programs carry them as bare pixels (".rgba"), shown without decoding; the desktop gets
# the window icon as PNG.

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
                       COMMAND quorvel-render-picture ${svg} ${side} ${out}
                       DEPENDS quorvel-render-picture ${svg}
                       COMMENT "Rendering ${shown} (${side} px)"
                       VERBATIM)
endfunction()
