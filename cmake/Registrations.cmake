# Each kit, boss and stage registers itself from a file <Something>Registration.cpp of its own folder that holds
# one FIVEFOLD_REGISTRATION(Something) { ... } (game/core/Registration.h). This writes the one function that
# calls them all into `target`, so no shared list is edited and no registration is left out by the linker.
function(fivefold_registrations target dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*Registration.cpp)
  list(SORT files)
  set(declarations "")
  set(calls "")
  foreach(f ${files})
    # A registration added to or renamed in a file reconfigures the build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
    file(STRINGS ${f} lines REGEX "^FIVEFOLD_REGISTRATION\\(")
    set(found OFF)
    foreach(line IN LISTS lines)
      if(line MATCHES "^FIVEFOLD_REGISTRATION\\(([A-Za-z0-9_]+)\\)")
        string(APPEND declarations "void FivefoldRegistration_${CMAKE_MATCH_1}();\n")
        string(APPEND calls "    FivefoldRegistration_${CMAKE_MATCH_1}();\n")
        set(found ON)
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "${f}: a registration file needs a line starting FIVEFOLD_REGISTRATION(Name)")
    endif()
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/Registrations.cpp)
  file(CONFIGURE OUTPUT ${out} @ONLY CONTENT
"// Written by cmake/Registrations.cmake from every *Registration.cpp under game/.
#include \"game/core/Registration.h\"

@declarations@
void game::Registrations::RunAll() {
@calls@}
")
  target_sources(${target} PRIVATE ${out})
endfunction()
