# Sourced by the benchmark scripts: serves a directory with nginx on 127.0.0.1.
# start_nginx WORK SITE PROBE starts nginx (state kept in WORK, pid in WORK/nginx.pid) on a free
# port serving SITE, waits until PROBE (a path under SITE) answers, and sets port and base.

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

start_nginx() {
  local work=$1 site=$2 probe=$3 user_line="" d
  port=$(free_port)
  [ "$(id -u)" -eq 0 ] && user_line="user root;"
  for d in client proxy fastcgi uwsgi scgi; do mkdir -p "$work/$d"; done
  cat > "$work/nginx.conf" <<CONF
daemon on; worker_processes 1; $user_line
pid $work/nginx.pid; error_log $work/error.log;
events { worker_connections 256; }
http {
  access_log off; sendfile on; keepalive_requests 100000;
  client_body_temp_path $work/client; proxy_temp_path $work/proxy; fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi; scgi_temp_path $work/scgi;
  server { listen 127.0.0.1:$port; root $site; }
}
CONF
  /usr/sbin/nginx -c "$work/nginx.conf" -p "$work"
  for _ in $(seq 50); do curl -sf "http://127.0.0.1:$port/$probe" >/dev/null && break; sleep 0.1; done
  base=http://127.0.0.1:$port
}

# measure NAME COMMAND...: runs the command, prints seconds and max RSS ($work holds the figures).
measure() {
  local name=$1; shift
  local stats
  /usr/bin/time -o "$work/time.txt" -f '%e %M' "$@" >/dev/null 2>&1 || echo "$name failed" >&2
  stats=$(tail -1 "$work/time.txt")
  printf '%-40s %8.2f s %10d KiB\n' "$name" "${stats% *}" "${stats#* }"
}
# fresh: an empty $work/out for the next run's downloads.
fresh() { rm -rf "$work/out" && mkdir -p "$work/out"; }
