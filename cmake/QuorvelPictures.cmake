# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# The pictures are drawn as SVG and carried by the programs as PNG, rendered while the tree
# is built (tools/render-picture.cpp), so that no SVG support is needed when they run.

# quorvel_render_picture(SVG SIDE PNG): a build rule that renders the picture SVG to the
# square PNG picture PNG (a path in the current binary directory, or relative to it) with
# sides of SIDE pixels.
function(quorvel_render_picture svg side png)
    get_filename_component(svg ${svg} ABSOLUTE)
    get_filename_component(png ${png} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    get_filename_component(dir ${png} DIRECTORY)
    file(RELATIVE_PATH shown ${PROJECT_BINARY_DIR} ${png})
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND quorvel-render-picture ${svg} ${side} ${png}
                       DEPENDS quorvel-render-picture ${svg}
                       COMMENT "Rendering ${shown} (${side} px)"
                       VERBATIM)
endfunction()
