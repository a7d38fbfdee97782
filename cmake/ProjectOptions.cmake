# Compiler settings shared by every target of the project.
add_library(zl_options INTERFACE)
# -Wno-missing-field-initializers: designated initializers leave members at
# their declared defaults on purpose. -Wno-sign-conversion: Qt's int sizes.
target_compile_options(zl_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wno-missing-field-initializers)
if(ZL_WARNINGS_AS_ERRORS)
    target_compile_options(zl_options INTERFACE -Werror)
endif()
target_compile_definitions(zl_options INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
    QT_NO_KEYWORDS)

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
