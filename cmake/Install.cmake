include(CMakePackageConfigHelpers)

# The launcher looks for its default files in ../share/lin, so that an installation can be moved as a whole.
set_target_properties(linhost PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
set_target_properties(lin PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS linhost DESTINATION bin)
install(FILES ${default_files} DESTINATION share/lin)

# The module's headers include the host's.
install(TARGETS host lin EXPORT lin-targets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lin)
install(DIRECTORY src/host src/lin DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lin
    FILES_MATCHING PATTERN "*.h" PATTERN qt EXCLUDE PATTERN reader EXCLUDE)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/lin)
write_basic_package_version_file(lin-config-version.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT lin-targets NAMESPACE lin:: DESTINATION ${package_folder})
install(FILES cmake/lin-config.cmake ${PROJECT_BINARY_DIR}/lin-config-version.cmake DESTINATION ${package_folder})
