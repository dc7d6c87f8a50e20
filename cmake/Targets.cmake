# add_folder_library(NAME FOLDER [LIBRARIES...]): a static library of every source below FOLDER but main.cpp.
function(add_folder_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_layer(NAME [USES public...] [WRAPS private...]): the library of src/NAME.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;WRAPS")
    add_folder_library(${name} ${name} ${layer_USES})
    target_link_libraries(${name} PRIVATE ${layer_WRAPS})
endfunction()

# embed_folder(TARGET FOLDER): writes EmbeddedFiles.inc, which lists every file below FOLDER with its content.
function(embed_folder target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}/EmbeddedFiles.inc)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DOUTPUT=${output} -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Embedding texts and tables")
    target_sources(${target} PRIVATE ${output})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
    target_compile_options(${target} PRIVATE -Wno-overlength-strings)
endfunction()
