# Headers are included by their path from the project's root, so that an
# include says which folder, and so which library, a name comes from:
# #include "import/checks/finding.h".
#
# vantrel_headers(TARGET [PUBLIC HEADER...]) gives the target's own sources
# its whole folder, and its users (what links it) only the headers named
# PUBLIC, the ones they need. Each is a tree of links under build/headers/:
# no folder of the sources is on an include path, so a header of a library
# that is not linked, or one that its library keeps to itself, is not found,
# and target_link_libraries says which way the parts may call.
function(vantrel_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(tree ${PROJECT_BINARY_DIR}/headers/${target})
  file(REMOVE_RECURSE ${tree})

  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_filename_component(parent ${tree}/own/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${tree}/own/${folder} SYMBOLIC)
    target_include_directories(${target} PRIVATE ${tree}/own)
  endif()

  if(arg_PUBLIC)
    file(MAKE_DIRECTORY ${tree}/users/${folder})
    foreach(header IN LISTS arg_PUBLIC)
      if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        message(FATAL_ERROR "${target}: no header ${folder}/${header}")
      endif()
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${tree}/users/${folder}/${header}
           SYMBOLIC)
    endforeach()
    target_include_directories(${target} INTERFACE ${tree}/users)
  endif()
endfunction()
