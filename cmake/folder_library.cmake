# Headers are included as "<folder>/name.h". A target does not see the source
# root: it sees, for each folder it may use, a folder of the build tree that
# holds only a link named <folder> to that source folder. A folder's library
# gives its own such root to whatever links it, so an include of a folder that
# is not linked fails to compile.

# Sets `out` to the include root through which "<folder>/name.h" is reached.
function(wendrill_header_root folder out)
  set(root ${CMAKE_BINARY_DIR}/headers/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The static library wendrill_<folder> of every source file in the folder.
function(wendrill_folder_library folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(wendrill_${folder} STATIC ${sources})
  wendrill_header_root(${folder} root)
  target_include_directories(wendrill_${folder} PUBLIC ${root})
endfunction()
