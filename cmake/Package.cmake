# The package that the game reads, made from assets/. Whatever needs it depends on package_files.
set(QUANTIVER_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)

# Runs on every build: the builder knows best what has changed, and is quick when nothing has.
add_custom_target(package_files ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/package build ${QUANTIVER_PACKAGE_DIR}
    COMMENT "Updating the package"
    VERBATIM)
