# The distribution's hardening for the programs and the libraries they are made of: stack
# protector, fortified library calls, format checks, relocations read-only and bound at start.
# The flags are those dpkg-buildflags gives with every hardening feature on, where it is installed;
# optimisation, debug information and path mapping stay the build type's.
option(VORLANE_HARDENING "Build with the distribution's hardening flags" ON)
find_program(VORLANE_DPKG_BUILDFLAGS dpkg-buildflags)
set(VORLANE_HARDENING_COMPILE)
set(VORLANE_HARDENING_LINK)
if(VORLANE_HARDENING AND VORLANE_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${VORLANE_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9sg]?|f(file|debug|macro)-prefix-map=.*)$")
        if(kind STREQUAL "LDFLAGS")
            list(APPEND VORLANE_HARDENING_LINK ${flags})
        else()
            list(APPEND VORLANE_HARDENING_COMPILE ${flags})
        endif()
    endforeach()
endif()

function(vorlane_harden)
    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE ${VORLANE_HARDENING_COMPILE})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_options(${target} PRIVATE ${VORLANE_HARDENING_LINK})
        endif()
    endforeach()
endfunction()
