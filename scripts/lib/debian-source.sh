# Sourced by the scripts that build for Windows from Debian's own source packages.
#   debian_source WORK PACKAGE=VERSION   fetches and unpacks the source into WORK (once) and
#                                        prints the folder it is in
# The sources come through apt with a private source list made from the machine's own, for
# source packages only, so that the machine's apt configuration is left alone.
debian_source() {
    local work=$1 request=$2
    local package=${request%%=*}
    local apt_dir=$work/apt
    local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
        -o "Dir::Etc::SourceParts=$apt_dir/parts" -o "Dir::State::Lists=$apt_dir/lists")
    if [ ! -d "$apt_dir/lists" ]; then
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
        : >"$apt_dir/sources.list"
        local file
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] && sed 's/^Types: deb$/Types: deb-src/' "$file" >"$apt_dir/parts/$(basename "$file")"
        done
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
        fi
        apt-get "${apt_options[@]}" update -qq >&2
    fi
    local source_dir
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" -print -quit)
    if [ -z "$source_dir" ]; then
        (cd "$work" && apt-get "${apt_options[@]}" source -qq "$request" >&2)
        source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" -print -quit)
    fi
    [ -n "$source_dir" ] || { echo "no source of $request" >&2; return 1; }
    echo "$source_dir"
}
