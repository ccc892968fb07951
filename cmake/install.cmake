# Installs the game as the build laid it out, with its rooms and its menu entry, under CMAKE_INSTALL_PREFIX.
# `make install` runs this alone (cmake -DSORVANE_BUILD=build/release -P cmake/install.cmake), since
# `cmake --install` also writes its list of the files into the build folder: as root, that would leave the
# owner a file of root's there. It only reads SORVANE_BUILD, and honours DESTDIR.
set(source "${CMAKE_CURRENT_LIST_DIR}/..")
set(share "${CMAKE_INSTALL_PREFIX}/share")

file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/bin" TYPE EXECUTABLE FILES "${SORVANE_BUILD}/bin/sorvane")
# The build's rooms are a link to the source's, which are copied in its place.
file(INSTALL DESTINATION "${share}" TYPE DIRECTORY FILES "${SORVANE_BUILD}/share/sorvane" REGEX "/rooms$" EXCLUDE)
file(INSTALL DESTINATION "${share}/sorvane" TYPE DIRECTORY FILES "${source}/assets/rooms")
file(INSTALL DESTINATION "${share}/applications" TYPE FILE FILES "${source}/assets/desktop/sorvane.desktop")
file(INSTALL DESTINATION "${share}/icons/hicolor/scalable/apps" TYPE FILE
     FILES "${source}/assets/desktop/sorvane.svg")
