# fish completion for bexo(1)
set -l commands start pause add stop
complete -c bexo -f
complete -c bexo -n "not __fish_seen_subcommand_from $commands" -l json -d 'Print the answer as one line of JSON'
complete -c bexo -n "not __fish_seen_subcommand_from $commands" -l help -d 'Print the usage'
complete -c bexo -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'
complete -c bexo -n "not __fish_seen_subcommand_from $commands" -a start -d 'Resume, start the focused timer, or one of DURATION'
complete -c bexo -n "not __fish_seen_subcommand_from $commands" -a pause -d 'Pause the running timer'
complete -c bexo -n "not __fish_seen_subcommand_from $commands" -a add -d 'Add a timer of DURATION, named NAME'
complete -c bexo -n "not __fish_seen_subcommand_from $commands" -a stop -d 'Stop the ringing alarm'
