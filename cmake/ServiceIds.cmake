# The advertising and analytics ids of the operator's accounts: build settings, never literals in
# the code and never logged. The defaults are samples that only the desktop house network accepts;
# a release build sets its own (-DFLANKFIST_AD_APPKEY=... and so on). Each value is checked here,
# when the build is configured, for the format the services expect.

set(FLANKFIST_AD_APPKEY "f1a5e000000001" CACHE STRING "Mediation app id: 14 lower-case hex digits")
set(FLANKFIST_AD_SECRET "f1a5e000000000000000000000000002" CACHE STRING "Mediation app key: 32 lower-case hex digits")
set(FLANKFIST_AD_CHANNEL "flankfisthouse" CACHE STRING "Channel name: 14 letters")
set(FLANKFIST_AD_UMENKEY "f1a5e0000000000000000003" CACHE STRING "Analytics app key: 24 lower-case hex digits")
set(FLANKFIST_AD_INTER "f1a5e000000004" CACHE STRING "Interstitial placement id: 14 lower-case hex digits")
set(FLANKFIST_AD_VEDIO "f1a5e000000005" CACHE STRING "Rewarded-video placement id: 14 lower-case hex digits")
set(FLANKFIST_UM_CHANNEL "house" CACHE STRING "Channel label of the analytics service: letters, digits, '_' or '-'")

function(flankfist_check_service_id name regex what)
  if(NOT "${${name}}" MATCHES "${regex}")
    # The value itself is not printed: it may be a real account's key.
    message(FATAL_ERROR "${name} must be ${what}; the value given is not")
  endif()
endfunction()

flankfist_check_service_id(FLANKFIST_AD_APPKEY "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$" "14 lower-case hex digits")
flankfist_check_service_id(FLANKFIST_AD_INTER "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$" "14 lower-case hex digits")
flankfist_check_service_id(FLANKFIST_AD_VEDIO "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$" "14 lower-case hex digits")
flankfist_check_service_id(FLANKFIST_AD_CHANNEL "^[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]$" "14 letters")
string(LENGTH "${FLANKFIST_AD_SECRET}" secret_length)
string(LENGTH "${FLANKFIST_AD_UMENKEY}" umkey_length)
if(NOT secret_length EQUAL 32 OR NOT FLANKFIST_AD_SECRET MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "FLANKFIST_AD_SECRET must be 32 lower-case hex digits; the value given is not")
endif()
if(NOT umkey_length EQUAL 24 OR NOT FLANKFIST_AD_UMENKEY MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "FLANKFIST_AD_UMENKEY must be 24 lower-case hex digits; the value given is not")
endif()
flankfist_check_service_id(FLANKFIST_UM_CHANNEL "^[A-Za-z0-9_-]+$" "letters, digits, '_' or '-'")

# Only the file that holds them sees the values.
function(flankfist_service_ids target)
  target_compile_definitions(${target} PRIVATE
    FLANKFIST_AD_APPKEY="${FLANKFIST_AD_APPKEY}" FLANKFIST_AD_SECRET="${FLANKFIST_AD_SECRET}"
    FLANKFIST_AD_CHANNEL="${FLANKFIST_AD_CHANNEL}" FLANKFIST_AD_UMENKEY="${FLANKFIST_AD_UMENKEY}"
    FLANKFIST_AD_INTER="${FLANKFIST_AD_INTER}" FLANKFIST_AD_VEDIO="${FLANKFIST_AD_VEDIO}"
    FLANKFIST_UM_CHANNEL="${FLANKFIST_UM_CHANNEL}")
endfunction()
