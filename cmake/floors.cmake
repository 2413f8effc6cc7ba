# Our headers are included by their path from the project root
# ("core/log_channel.h", "writer/annotations/notes.h"). A library must reach
# only the floors it stands on, so the root itself is never an include
# folder: each floor gets a folder in the build tree that holds nothing but
# links to its own sources, and a library sees a floor's folder only by
# linking that floor.

# Makes the build-tree folder of the floor NAME, holding a link to each PATH
# (a folder or a file, relative to the project root) at the same place, and
# stores the folder in OUT_VAR.
function(nimbus_floor_folder out_var name)
  set(folder ${CMAKE_BINARY_DIR}/floors/${name})
  foreach(path ${ARGN})
    get_filename_component(parent ${folder}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(REMOVE ${folder}/${path})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${folder}/${path} SYMBOLIC)
  endforeach()
  set(${out_var} ${folder} PARENT_SCOPE)
endfunction()
