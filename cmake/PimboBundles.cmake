# Asset bundles, in the build's streaming-assets folder: pimbo_bundle_tool makes every bundle the seed
# catalogue's items need from the shared sources in data/bundles/items and data/bundles/models, and packs
# each other folder of data/bundles, hand-made, into one bundle file. Each output depends on every file
# of its sources (globbed again at build time, so added files count too) and on the tool, so changing
# data or the format rebuilds it.

set(PIMBO_STREAMING_ASSETS_DIR "${CMAKE_BINARY_DIR}/StreamingAssets")

add_library(pimbo_bundle_sources STATIC "${CMAKE_SOURCE_DIR}/tools/bundle/BundleSources.cpp"
  "${CMAKE_SOURCE_DIR}/tools/bundle/CatalogueBundles.cpp" "${CMAKE_SOURCE_DIR}/tools/bundle/SourceFiles.cpp")
pimbo_warnings(pimbo_bundle_sources)
target_include_directories(pimbo_bundle_sources PUBLIC "${CMAKE_SOURCE_DIR}")
target_link_libraries(pimbo_bundle_sources PUBLIC pimbo_engine)

add_executable(pimbo_bundle_tool "${CMAKE_SOURCE_DIR}/tools/bundle/BundleTool.cpp")
pimbo_warnings(pimbo_bundle_tool)
target_link_libraries(pimbo_bundle_tool PRIVATE pimbo_bundle_sources)

set(bundles_root "${CMAKE_SOURCE_DIR}/data/bundles")
set(catalogue "${CMAKE_SOURCE_DIR}/data/catalogue/catalogue.json")
set(catalogue_stamp "${CMAKE_BINARY_DIR}/catalogue-bundles.stamp")
file(GLOB_RECURSE catalogue_sources LIST_DIRECTORIES false CONFIGURE_DEPENDS
  "${bundles_root}/items/*" "${bundles_root}/models/*")
add_custom_command(
  OUTPUT "${catalogue_stamp}"
  COMMAND pimbo_bundle_tool --catalogue "${catalogue}" --items "${bundles_root}/items"
          --models "${bundles_root}/models" --hand-made "${bundles_root}"
          --output-dir "${PIMBO_STREAMING_ASSETS_DIR}/AssetBundles" --stamp "${catalogue_stamp}"
  DEPENDS pimbo_bundle_tool "${catalogue}" ${catalogue_sources}
  COMMENT "Making the catalogue's asset bundles"
  VERBATIM)
set(PIMBO_BUNDLE_FILES "${catalogue_stamp}")

file(GLOB bundle_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS "${bundles_root}/*")
foreach(folder IN LISTS bundle_folders)
  get_filename_component(bundle_name "${folder}" NAME)
  # items and models are the catalogue generator's sources, not bundles.
  if(NOT IS_DIRECTORY "${folder}" OR bundle_name STREQUAL "items" OR bundle_name STREQUAL "models")
    continue()
  endif()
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
