# Script: writes to OUTPUT one initialiser {name, content} for each text file below FOLDER.
file(GLOB_RECURSE names RELATIVE ${FOLDER} ${FOLDER}/*)
set(entries "")
foreach(name IN LISTS names)
    file(READ ${FOLDER}/${name} content)
    string(APPEND entries "{\"${name}\"sv, R\"embedded(${content})embedded\"sv},\n")
endforeach()
file(WRITE ${OUTPUT} "${entries}")
