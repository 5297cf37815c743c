# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# The Debian package, made by CPack: `cmake --build <build> --target package`.
# Its library dependencies are computed from the binaries by dpkg-shlibdeps; what the
# programs load at run time without linking it is named by hand.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <developers@quorvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose MessageDlg calls for Object Pascal")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel composes calls of MessageDlg, the message-dialog function of
VCL-style Object Pascal GUI libraries. In one window you type the message,
tick the buttons the dialog shows, pick its type and help context, tick the
return values your code reacts to and choose one of three call shapes. Start
writes the exact source text into a read-only pane, Copy puts it on the
clipboard and Preview shows the configured dialog for real.

quorvel-gen gives the same generator to scripts and editors.")
set(CPACK_STRIP_FILES ON)
# Directories get the usual modes whatever the builder's umask.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quorvel_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUORVEL_GUI)
    # The X11 platform plug-in and the JPEG reader for the About window come with
    # libqt6gui6, which the binary links; the pictures are bare pixels, drawn without a
    # plug-in.
    # The faces the windows ask for, or faces metric-compatible with them; without them
    # the windows fall back to other faces and still work.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-liberation2")
endif()

include(CPack)
