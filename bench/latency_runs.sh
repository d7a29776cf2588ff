# Sourced by the benchmarks that put a distance between the programs and nginx (after
# nginx_site.sh and start_nginx). compare_at_round_trips runs the caller's tools and prints,
# for each round trip, every tool's median time and its ratio to the baseline's median.
#
# The caller sets: proxy (the latency_proxy program), port (nginx's), work (a scratch folder),
# rtts (round trips in ms; 0 goes straight to nginx, without the proxy), runs (interleaved
# rounds), tool_names (an array; the baseline among them), baseline (its name), and defines
# run_tool NAME, which runs the tool once against $base and prints its milliseconds, or "fail"
# when it did not do the whole job (failure_text says what, for the message).
proxy_pid=""

# prepare_run NAME TOOL...: checks that $cli, $proxy, nginx and the tools are there, and makes
# $work (under TMPDIR, /tmp by default), which goes at exit with the proxy and nginx.
prepare_run() {
  local name=$1 bin tool
  shift
  for bin in "$cli" "$proxy"; do
    [ -x "$bin" ] || { echo "build $bin first (cmake --build --preset default)" >&2; exit 1; }
  done
  [ -x /usr/sbin/nginx ] || { echo "nginx is missing" >&2; exit 1; }
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
  done
  work=$(mktemp -d "${TMPDIR:-/tmp}/brivv-$name-XXXXXX")
  trap cleanup_run EXIT
}

cleanup_run() {
  stop_proxy
  kill "$(cat "$work/nginx.pid" 2>/dev/null)" 2>/dev/null
  rm -rf "$work"
}

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# Other work on the machine shows in the figures: the load is printed with them.
load() { cut -d' ' -f1-3 /proc/loadavg; }

stop_proxy() {
  if [ -n "$proxy_pid" ]; then
    kill "$proxy_pid" 2>/dev/null; wait "$proxy_pid" 2>/dev/null || true
  fi
  proxy_pid=""; rm -f "$work/proxy.port"
}

compare_at_round_trips() {
  local rtt round name t m ratio base_ms lport
  printf 'Load average at the start: %s\n' "$(load)"
  for rtt in $rtts; do
    if [ "$rtt" = 0 ]; then
      base=$scheme://127.0.0.1:$port
    else
      lport=$(free_port)
      "$proxy" --target "$port" --delay-ms "$(python3 -c "print($rtt / 2)")" --listen "$lport" \
        --port-file "$work/proxy.port" &
      proxy_pid=$!
      for _ in $(seq 50); do [ -s "$work/proxy.port" ] && break; sleep 0.1; done
      base=$scheme://127.0.0.1:$(cat "$work/proxy.port")
    fi
    declare -A times=() conns=()
    for round in $(seq "$runs"); do
      for name in "${tool_names[@]}"; do
        local logged
        logged=$(wc -l < "$work/access.log" 2>/dev/null || echo 0)
        t=$(run_tool "$name")
        # The connections nginx saw in this run (its requests' connection numbers).
        conns[$name]=$(tail -n +"$((logged + 1))" "$work/access.log" 2>/dev/null | sort -u | wc -l)
        if [ "$t" = fail ]; then
          echo "$name did not $failure_text (round $round, ${rtt} ms)" >&2
        else
          times[$name]="${times[$name]:-} $t"
        fi
      done
    done
    stop_proxy

    base_ms=$(echo "${times[$baseline]:-}" | median)
    printf '\nRound trip %s ms, %s\n%-22s %10s %12s %6s   %s\n' "$rtt" "$scheme" "run" "median s" \
      "vs ${baseline%% *}" "conns" "all runs (ms)"
    for name in "${tool_names[@]}"; do
      m=$(echo "${times[$name]:-}" | median)
      if [ "$m" = - ]; then
        printf '%-22s %10s %12s\n' "$name" "failed" "-"
        continue
      fi
      ratio=-
      [ "$base_ms" != - ] && ratio=$(awk -v a="$m" -v b="$base_ms" 'BEGIN {printf "%.2fx", a / b}')
      printf '%-22s %10.2f %12s %6s   %s\n' "$name" "$(awk -v a="$m" 'BEGIN {print a / 1000}')" \
        "$ratio" "${conns[$name]:--}" "${times[$name]# }"
    done
    unset times conns
    printf 'Load average: %s\n' "$(load)"
  done
}
