# The environment every test runs in, the same on any desktop:
# - fonts: a fontconfig configuration of its own that holds only the fonts of the packages
#   scripts/install-deps names (fonts-*), so fallback faces and their widths do not depend on
#   what else the machine has installed;
# - HOME: a folder in the build tree, so nothing a test does reaches the user's own files;
# - no platform theme or style from the desktop session.
set(VORLANE_INSTALL_DEPS ${PROJECT_SOURCE_DIR}/scripts/install-deps)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VORLANE_INSTALL_DEPS})

file(STRINGS ${VORLANE_INSTALL_DEPS} deps_lines REGEX "fonts-")
string(REGEX MATCHALL "fonts-[a-z0-9.+-]+" font_packages "${deps_lines}")
list(REMOVE_DUPLICATES font_packages)

set(VORLANE_TEST_FONT_DIR ${CMAKE_CURRENT_BINARY_DIR}/environment/fonts)
set(VORLANE_TEST_FONT_CACHE ${CMAKE_CURRENT_BINARY_DIR}/environment/fontcache)
set(VORLANE_TEST_HOME ${CMAKE_CURRENT_BINARY_DIR}/environment/home)
file(REMOVE_RECURSE ${VORLANE_TEST_FONT_DIR})
file(MAKE_DIRECTORY ${VORLANE_TEST_FONT_DIR} ${VORLANE_TEST_FONT_CACHE} ${VORLANE_TEST_HOME})

execute_process(COMMAND dpkg-query -L ${font_packages}
                OUTPUT_VARIABLE font_files ERROR_QUIET RESULT_VARIABLE dpkg_result)
string(REGEX MATCHALL "[^\n]+\\.(ttf|otf|ttc|TTF|OTF|TTC)" font_files "${font_files}")
set(linked 0)
foreach(font ${font_files})
    if(EXISTS ${font})
        get_filename_component(font_name ${font} NAME)
        file(CREATE_LINK ${font} ${VORLANE_TEST_FONT_DIR}/${font_name} SYMBOLIC)
        math(EXPR linked "${linked} + 1")
    endif()
endforeach()
if(linked EQUAL 0)
    message(WARNING "No font files found for ${font_packages}: the window tests will see no fonts. "
                    "Run scripts/install-deps first.")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in
               ${CMAKE_CURRENT_BINARY_DIR}/environment/fonts.conf @ONLY)

set(VORLANE_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/environment/fonts.conf"
    "HOME=${VORLANE_TEST_HOME}")
set(VORLANE_TEST_ENVIRONMENT_MODIFICATION
    "FONTCONFIG_PATH=unset:"
    "FONTCONFIG_SYSROOT=unset:"
    "QT_QPA_PLATFORMTHEME=unset:"
    "QT_STYLE_OVERRIDE=unset:"
    "QT_SCALE_FACTOR=unset:"
    "QT_FONT_DPI=unset:"
    "XDG_CONFIG_HOME=unset:"
    "XDG_DATA_HOME=unset:"
    "XDG_CACHE_HOME=unset:"
    "XDG_STATE_HOME=unset:")

# Every test executable links this: it turns on QStandardPaths' test mode before main runs.
add_library(vorlane_testmode OBJECT ${CMAKE_CURRENT_LIST_DIR}/testmode.cpp)
target_link_libraries(vorlane_testmode PRIVATE Qt6::Core)
