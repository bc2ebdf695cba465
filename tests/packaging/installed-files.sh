# SPDX-License-Identifier: GPL-3.0-or-later
# The files an install puts under its prefix, relative to it. Needs APP_ID and LANGUAGES.
installed_files() {
    cat <<LIST
bin/tilmora
libexec/tilmora/tilmora-popup
share/applications/$APP_ID.desktop
share/dbus-1/services/$APP_ID.service
share/gnome-shell/search-providers/$APP_ID.search-provider.ini
share/icons/hicolor/16x16/apps/$APP_ID.png
share/icons/hicolor/256x256/apps/$APP_ID.png
share/icons/hicolor/32x32/apps/$APP_ID.png
share/icons/hicolor/48x48/apps/$APP_ID.png
share/icons/hicolor/scalable/apps/$APP_ID.svg
share/krunner/dbusplugins/$APP_ID.desktop
share/man/man1/tilmora.1.gz
share/metainfo/$APP_ID.metainfo.xml
share/tilmora/Default.ini
LIST
    local language
    for language in $LANGUAGES; do
        echo "share/tilmora/translations/tilmora_$language.qm"
    done
}

# The files of one Debian package under /usr, relative to it: the helper goes in its own
# package, and each package has Debian's documents of its own.
package_files() {
    if [[ $1 == tilmora-quicksearch ]]; then
        installed_files | grep -x libexec/tilmora/tilmora-popup
    else
        installed_files | grep -v -x libexec/tilmora/tilmora-popup
    fi
    printf '%s\n' "share/doc/$1/changelog.Debian.gz" "share/doc/$1/copyright" "share/lintian/overrides/$1"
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
