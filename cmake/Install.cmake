# `cmake --install`: the game and the server, which run from any prefix.
file(RELATIVE_PATH libraryFolder ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(quantiver PROPERTIES INSTALL_RPATH $ORIGIN/${libraryFolder})

install(TARGETS quantiver quantiver-server libquantiver)
install(DIRECTORY ${QUANTIVER_PACKAGE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quantiver)
install(FILES ${QUANTIVER_PACKAGE_DIR}/images/app_icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME quantiver.png)
install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/quantiver.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
