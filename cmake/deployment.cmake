# The settings of one deployment of the game: its servers' addresses and its ids at outside services.
# They reach src/core/config/app_config.cpp and src/records/records_config.cpp alone. The defaults name
# hosts under .invalid, which never resolve, and ids that are plainly fake; the sandbox maps the hosts
# to its own servers.
set(LUMORA_API_BASE_URL "https://gateway.lumora.invalid/" CACHE STRING "REST gateway base address, ending in /")
set(LUMORA_SUPPORT_URL "https://support.lumora.invalid/" CACHE STRING "Support page, without a query")
set(LUMORA_PRIVACY_POLICY_URL "https://lumora.invalid/privacy" CACHE STRING "Privacy policy page")
set(LUMORA_TERMS_URL "https://lumora.invalid/terms" CACHE STRING "Terms of use page")
set(LUMORA_STORE_LISTING_URL "https://store.lumora.invalid/details" CACHE STRING "The app store's page of the game")
set(LUMORA_CONTENT_URL "https://content.lumora.invalid/bundles/" CACHE STRING "Content server: the machines' bundles, ending in /bundles/")
set(LUMORA_GAME_SERVER_HOST "play.lumora.invalid" CACHE STRING "Production game-server host")
set(LUMORA_GAME_SERVER_STAGE_HOST "stage.play.lumora.invalid" CACHE STRING "Staging game-server host")
set(LUMORA_PUSH_APP_ID "11111111-2222-3333-4444-555555555555" CACHE STRING "Push-notification application id")
set(LUMORA_ATTRIBUTION_KEY "FAKEATTRIBUTIONKEY0000" CACHE STRING "Attribution developer key")
set(LUMORA_VOICE_APP_ID "0123456789abcdef0123456789abcdef" CACHE STRING "Voice-chat application id")
# The gateway recognises a guest by the digest of these two texts around the device id.
set(LUMORA_GUEST_TOKEN_PREFIX "LumoraGuest" CACHE STRING "Guest token: the text before the device id")
set(LUMORA_GUEST_TOKEN_SUFFIX "DeviceToken" CACHE STRING "Guest token: the text after the device id")

function(lumora_check_setting name pattern)
  if(NOT ${name} MATCHES "${pattern}")
    message(FATAL_ERROR "${name} is \"${${name}}\", which does not have the form ${pattern}")
  endif()
endfunction()
lumora_check_setting(LUMORA_API_BASE_URL "^https://.+/$")
lumora_check_setting(LUMORA_CONTENT_URL "^https?://[^/]+/bundles/$")
# CMake's expressions have no {n}: spell the counts out.
string(REPEAT "[0-9a-fA-F]" 4 hex4)
lumora_check_setting(LUMORA_PUSH_APP_ID "^${hex4}${hex4}-${hex4}-${hex4}-${hex4}-${hex4}${hex4}${hex4}$")
string(REPEAT "[0-9A-Za-z]" 22 alnum22)
lumora_check_setting(LUMORA_ATTRIBUTION_KEY "^${alnum22}$")
string(REPEAT "[0-9a-f]" 32 hex32)
lumora_check_setting(LUMORA_VOICE_APP_ID "^${hex32}$")
string(REPEAT "[^\"\\\\]" 11 text11)
lumora_check_setting(LUMORA_GUEST_TOKEN_PREFIX "^${text11}$")
lumora_check_setting(LUMORA_GUEST_TOKEN_SUFFIX "^${text11}$")

set(deployment_settings
    LUMORA_API_BASE_URL LUMORA_CONTENT_URL LUMORA_SUPPORT_URL LUMORA_PRIVACY_POLICY_URL LUMORA_TERMS_URL LUMORA_STORE_LISTING_URL
    LUMORA_GAME_SERVER_HOST LUMORA_GAME_SERVER_STAGE_HOST LUMORA_PUSH_APP_ID LUMORA_ATTRIBUTION_KEY
    LUMORA_VOICE_APP_ID LUMORA_GUEST_TOKEN_PREFIX LUMORA_GUEST_TOKEN_SUFFIX)
set(definitions LUMORA_APP_VERSION="${PROJECT_VERSION}")
foreach(setting ${deployment_settings})
  list(APPEND definitions ${setting}="${${setting}}")
endforeach()
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/core/config/app_config.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${definitions})
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/records/records_config.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             LUMORA_GUEST_TOKEN_PREFIX="${LUMORA_GUEST_TOKEN_PREFIX}" LUMORA_GUEST_TOKEN_SUFFIX="${LUMORA_GUEST_TOKEN_SUFFIX}")

# The device's view of the build, for the platform layer below the game.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/platform/services/device/android_device_data_provider.cpp
             APPEND PROPERTY COMPILE_DEFINITIONS LUMORA_APP_VERSION="${PROJECT_VERSION}"
             LUMORA_APP_PACKAGE="com.nuvex.pembarro")

# The sandbox answers for the client's hosts and checks guest tokens as the client makes them.
set(sandbox_settings LUMORA_API_BASE_URL LUMORA_CONTENT_URL LUMORA_GAME_SERVER_HOST LUMORA_GAME_SERVER_STAGE_HOST
    LUMORA_GUEST_TOKEN_PREFIX LUMORA_GUEST_TOKEN_SUFFIX)
set(sandbox_definitions "")
foreach(setting ${sandbox_settings})
  list(APPEND sandbox_definitions ${setting}="${${setting}}")
endforeach()
set_property(SOURCE ${PROJECT_SOURCE_DIR}/sandbox/hosts.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${sandbox_definitions})
