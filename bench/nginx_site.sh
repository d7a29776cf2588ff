# Sourced by the benchmark scripts: serves a directory with nginx on 127.0.0.1.
# start_nginx WORK SITE PROBE [https] starts nginx (state kept in WORK, pid in WORK/nginx.pid) on
# a free port serving SITE, waits until PROBE (a path under SITE) answers, and sets port, base
# and scheme. With https it serves TLS with HTTP/2 offered, with a certificate from a throw-away
# CA made here (WORK/ca.pem). Every request is logged in WORK/access.log as its connection's
# number, so that a run's connections can be counted.

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

make_test_ca() {  # WORK: WORK/ca.pem and a server certificate for 127.0.0.1 signed by it
  local work=$1
  printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n' > "$work/server.ext"
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
    -subj '/CN=Brivv bench CA' -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 \
    -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
  openssl x509 -req -days 2 -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
    -CAcreateserial -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null
}

start_nginx() {
  local work=$1 site=$2 probe=$3 tls=${4:-} user_line="" d listen tls_lines=""
  port=$(free_port)
  scheme=http
  listen="127.0.0.1:$port"
  if [ "$tls" = https ]; then
    make_test_ca "$work"
    scheme=https
    listen="$listen ssl http2"
    tls_lines="ssl_certificate $work/server.pem; ssl_certificate_key $work/server.key;"
  fi
  [ "$(id -u)" -eq 0 ] && user_line="user root;"
  for d in client proxy fastcgi uwsgi scgi; do mkdir -p "$work/$d"; done
  cat > "$work/nginx.conf" <<CONF
daemon on; worker_processes 1; $user_line
pid $work/nginx.pid; error_log $work/error.log;
events { worker_connections 256; }
http {
  log_format conn '\$connection'; access_log $work/access.log conn;
  sendfile on; keepalive_requests 100000; http2_max_concurrent_streams 128;
  client_body_temp_path $work/client; proxy_temp_path $work/proxy; fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi; scgi_temp_path $work/scgi;
  server { listen $listen; root $site; $tls_lines }
}
CONF
  /usr/sbin/nginx -c "$work/nginx.conf" -p "$work"
  for _ in $(seq 50); do
    curl -sf --cacert "$work/ca.pem" "$scheme://127.0.0.1:$port/$probe" >/dev/null && break
    sleep 0.1
  done
  base=$scheme://127.0.0.1:$port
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
