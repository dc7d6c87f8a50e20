# The game finds its package at ../share/roadhold from its program, both in the build tree and when installed.
set(PACKAGE_PATH share/roadhold)
set(PACKAGE_DIR ${PROJECT_BINARY_DIR}/${PACKAGE_PATH})

file(MAKE_DIRECTORY ${PACKAGE_DIR}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PACKAGE_DIR}/assets SYMBOLIC)

# package_typeface(DEBIAN_PACKAGE FILES...): copies the font files, with their licence, into the game's package.
function(package_typeface package)
    foreach(name IN LISTS ARGN)
        file(GLOB_RECURSE found /usr/share/fonts/${name})
        if(NOT found)
            message(FATAL_ERROR "${name} is missing: install ${package}")
        endif()
        file(COPY ${found} DESTINATION ${PACKAGE_DIR}/fonts)
    endforeach()
    if(EXISTS /usr/share/doc/${package}/copyright)
        file(COPY_FILE /usr/share/doc/${package}/copyright ${PACKAGE_DIR}/fonts/${package}.licence.txt)
    endif()
endfunction()

package_typeface(fonts-play Play-Regular.ttf Play-Bold.ttf)
package_typeface(fonts-paratype PTS55F.ttf PTS75F.ttf PTN57F.ttf PTN77F.ttf)
package_typeface(fonts-jura Jura-Medium.otf Jura-Bold.otf)

install(DIRECTORY ${PACKAGE_DIR}/fonts DESTINATION ${PACKAGE_PATH})
# The animation atlases go in bands; their PNGs stay in the sources as the pictures that the bands are checked against.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION ${PACKAGE_PATH} PATTERN data EXCLUDE
        REGEX "/atlas[12](-sd|-ld)?\\.png$" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/roadhold.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME roadhold.png)
