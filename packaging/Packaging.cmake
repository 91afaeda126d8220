# The Debian package, made with CPack: `cpack -G DEB` in the build folder (./build.sh package).
# It holds what `cmake --install` installs, under /usr, plus the copyright and the changelog
# that Debian asks of every package. Its dependencies are read from the libraries the program
# links (dpkg-shlibdeps).
include(GNUInstallDirs)

set(DOMINOES_MAINTAINER "The Dominoes developers <dominoes@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

# Debian's documents of the package. The changelog is the release history, newest first; a test
# checks that its newest entry is this version.
set(dominoes_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${dominoes_changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
          ${dominoes_changelog_gz}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${dominoes_changelog_gz})
install(FILES packaging/copyright ${dominoes_changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dominoes)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dominoes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dominoes developers")
set(CPACK_PACKAGE_CONTACT "${DOMINOES_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders in the package are 0755 whatever the umask of the machine that builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOMINOES_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dominoes-desktop.github.io/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis; CPack indents the rest and marks its empty lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "game of dominoes for one player against the computer
A game of dominoes with a double-six set of 28 tiles. Pick a hand from the
face-down tiles, lay tiles so that the touching halves match, draw from the
bone yard when stuck and pass when it is empty. Matches are scored and add
up to a game.

Three versions are included: Classic (every double branches four ways),
Big Six (one spinner, the open ends count for fives) and End to End (one
line along a fixed track). The computer plays as a beginner or an expert,
and hands hold 5, 7 or 9 tiles.

A script mode plays the same game without windows, one command a line.")

include(CPack)
