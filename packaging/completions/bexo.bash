# bash completion for bexo(1)
_bexo()
{
    local cur=${COMP_WORDS[COMP_CWORD]} word command=
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
        --help | -h | --version | -V) return 0 ;;
        --*) ;;
        *) command=$word; break ;;
        esac
    done
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--json --help -h --version -V' -- "$cur"))
        else
            COMPREPLY=($(compgen -W 'start pause add stop' -- "$cur"))
        fi
        return 0
    fi
    # The commands take a DURATION (and add a NAME): nothing to list.
    COMPREPLY=()
} &&
    complete -F _bexo bexo
