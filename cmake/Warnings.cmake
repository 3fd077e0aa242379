# The compiler's warnings for the project's own code, which is all that the including project compiles; Qt's and
# the system's headers come in as system headers and stay quiet. GCC's -Wnull-dereference is left out: it flags
# std::vector::insert inside GCC 12's own headers.
#
# Warnings stop the build only where SEKAIDOKEI_WERROR asks for it (scripts/build --sanitize, which only the tests
# use), so that a newer compiler's new warning never keeps a user from building the clock.
add_compile_options(-Wall -Wextra -Wshadow -Wcast-align -Wformat=2 -Wundef -Wmissing-declarations
                    "$<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor;-Woverloaded-virtual;-Wextra-semi>"
                    "$<$<OR:$<COMPILE_LANG_AND_ID:CXX,GNU>,$<COMPILE_LANG_AND_ID:C,GNU>>:-Wduplicated-cond;-Wduplicated-branches;-Wlogical-op>")
# The settings are plain aggregates whose later members have defaults of their own (a mark's working hours, say):
# brace-initialising the leading members and leaving the rest at their defaults is meant, not an oversight.
add_compile_options(-Wno-missing-field-initializers)
if(SEKAIDOKEI_WERROR)
  add_compile_options(-Werror)
endif()
# Under AddressSanitizer GCC reports members of a std::optional<QString> copied into a test table as maybe
# uninitialised where they are not; the ordinary build keeps the warning.
if(SEKAIDOKEI_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-maybe-uninitialized)
endif()
