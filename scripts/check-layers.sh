#!/usr/bin/env bash
# Fails when an include points up the layers. Every build runs it.
cd "$(dirname "$0")/.." || exit 1
status=0

# allow FOLDERS PREFIXES: the folders' files include project headers with these prefixes only.
allow() {
    # shellcheck disable=SC2086
    if grep -rnsP --include='*.h' --include='*.cpp' "^#include \"(?!($2)/)" $1 | grep .; then
        echo "error: $1 may include only from $2"
        status=1
    fi
}

windowless='platform/(core|value|events|time|amf)'
allow "$(echo src/platform/{core,value,events,time,amf})" "$windowless"
allow src/platform 'platform'
allow src/rules "$windowless|rules"
allow src/services 'platform|rules|services'
allow src/engine 'platform|rules|services|engine'
allow src/game 'platform|rules|services|engine|game'
allow src/game/model 'platform|rules|services|engine|game/(?!view)\w+'
allow src/app 'platform|rules|services|engine|game|gateway|app'
allow gateway "$windowless|rules|gateway"
exit $status
