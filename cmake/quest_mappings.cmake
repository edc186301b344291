# The quest mappings are edited as plain CSV and shipped encrypted.
set(REEFLARK_MAPPING_KEY "reeflark-quests!" CACHE STRING "AES key of the quest mappings: 16 ASCII characters")
set(REEFLARK_MAPPING_IV "eastward-we-sail" CACHE STRING "AES IV of the quest mappings: 16 ASCII characters")

foreach(setting KEY IV)
  string(LENGTH "${REEFLARK_MAPPING_${setting}}" length)
  if(NOT length EQUAL 16)
    message(FATAL_ERROR "REEFLARK_MAPPING_${setting} must have 16 ASCII characters")
  endif()
  string(HEX "${REEFLARK_MAPPING_${setting}}" mapping_${setting}_hex)
  set_property(SOURCE src/data/mapping/csv_mapping_loader.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS REEFLARK_MAPPING_${setting}="${REEFLARK_MAPPING_${setting}}")
endforeach()

find_program(OPENSSL_PROGRAM openssl REQUIRED)
foreach(mapping SO/quest/quest_mapping SO/quest_group/questgroup_mapping)
  set(plain ${PROJECT_SOURCE_DIR}/content/${mapping}.csv)
  set(encrypted ${GENERATED_CONTENT}/${mapping})
  cmake_path(GET encrypted PARENT_PATH folder)
  add_custom_command(OUTPUT ${encrypted} DEPENDS ${plain} COMMENT "Encrypting ${mapping}"
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${OPENSSL_PROGRAM} enc -aes-128-cbc -K ${mapping_KEY_hex} -iv ${mapping_IV_hex} -in ${plain} -out ${encrypted})
  list(APPEND encrypted_mappings ${encrypted})
endforeach()
add_custom_target(quest_mappings DEPENDS ${encrypted_mappings})
add_dependencies(generated_content quest_mappings)
