# Asset bundles: pimbo_bundle_tool packs each folder of data/bundles into one bundle file in the build's
# streaming-assets folder. Each bundle depends on every file of its folder (globbed again at build time,
# so added files count too) and on the tool, so changing data or the format rebuilds it.

set(PIMBO_STREAMING_ASSETS_DIR "${CMAKE_BINARY_DIR}/StreamingAssets")

add_library(pimbo_bundle_sources STATIC "${CMAKE_SOURCE_DIR}/tools/bundle/BundleSources.cpp")
pimbo_warnings(pimbo_bundle_sources)
target_include_directories(pimbo_bundle_sources PUBLIC "${CMAKE_SOURCE_DIR}")
target_link_libraries(pimbo_bundle_sources PUBLIC pimbo_engine)

add_executable(pimbo_bundle_tool "${CMAKE_SOURCE_DIR}/tools/bundle/BundleTool.cpp")
pimbo_warnings(pimbo_bundle_tool)
target_link_libraries(pimbo_bundle_tool PRIVATE pimbo_bundle_sources)

set(PIMBO_BUNDLE_FILES "")
file(GLOB bundle_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/bundles/*")
foreach(folder IN LISTS bundle_folders)
  if(NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  get_filename_component(bundle_name "${folder}" NAME)
  file(GLOB_RECURSE bundle_sources LIST_DIRECTORIES false CONFIGURE_DEPENDS "${folder}/*")
  set(bundle_file "${PIMBO_STREAMING_ASSETS_DIR}/AssetBundles/${bundle_name}")
  add_custom_command(
    OUTPUT "${bundle_file}"
    COMMAND pimbo_bundle_tool --source "${folder}" --output "${bundle_file}"
    DEPENDS pimbo_bundle_tool ${bundle_sources}
    COMMENT "Packing asset bundle ${bundle_name}"
    VERBATIM)
  list(APPEND PIMBO_BUNDLE_FILES "${bundle_file}")
endforeach()
add_custom_target(pimbo_bundles ALL DEPENDS ${PIMBO_BUNDLE_FILES})
