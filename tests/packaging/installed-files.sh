# The files an install puts under its prefix, relative to it. Needs APP_ID.
installed_files() {
    cat <<LIST
bin/tilmora
libexec/tilmora/tilmora-popup
share/applications/$APP_ID.desktop
share/icons/hicolor/16x16/apps/$APP_ID.png
share/icons/hicolor/256x256/apps/$APP_ID.png
share/icons/hicolor/32x32/apps/$APP_ID.png
share/icons/hicolor/48x48/apps/$APP_ID.png
share/icons/hicolor/scalable/apps/$APP_ID.svg
share/metainfo/$APP_ID.metainfo.xml
share/tilmora/Default.ini
LIST
}

# Fails unless the files under PREFIX are exactly the listed ones.
check_installed_files() {
    local found
    found=$(cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort)
    if ! diff <(installed_files | LC_ALL=C sort) <(echo "$found"); then
        echo "installed files under $1 differ from the list (< expected, > found)"
        return 1
    fi
}
