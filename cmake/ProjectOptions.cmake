# Warnings and Qt definitions, shared by every target of the project,
# including the host tools that run during the build.
add_library(zl_warnings INTERFACE)
# -Wno-missing-field-initializers: designated initializers leave members at
# their declared defaults on purpose. -Wno-sign-conversion: Qt's int sizes.
target_compile_options(zl_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wno-missing-field-initializers)
if(ZL_WARNINGS_AS_ERRORS)
    target_compile_options(zl_warnings INTERFACE -Werror)
endif()
target_compile_definitions(zl_warnings INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
    QT_NO_KEYWORDS)

# Compiler settings of the program, its tests and benchmarks: the warnings,
# and the sanitizers when asked for. Host tools take the warnings alone, so
# that a sanitizer's report at their exit cannot fail the build.
add_library(zl_options INTERFACE)
target_link_libraries(zl_options INTERFACE zl_warnings)

if(ZL_SANITIZE)
    target_compile_options(zl_options INTERFACE -fsanitize=address,undefined
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(zl_options INTERFACE -fsanitize=address,undefined)
endif()

if(ZL_FUZZ)
    # Instrument the project's own code for coverage-guided fuzzing; the
    # fuzz targets themselves add the libFuzzer driver.
    target_compile_options(zl_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(zl_options INTERFACE -fsanitize=address,undefined)
endif()
