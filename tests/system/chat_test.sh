# Two games talk through a real broker that has the shipped access list: one over TLS, one without.
source "$(dirname "$0")/common.sh"
PATH=$PATH:/usr/sbin

free_port() {
  while port=$((20000 + RANDOM % 10000)) && (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do :; done
  echo "$port"
}
plain=$(free_port) secure=$(free_port)

cp ../tools/chat_broker/* "$scratch"
cd "$scratch"
touch passwords
for user in ann bob mallory '<GMONLY>'; do mosquitto_passwd -b passwords "$user" "word of $user"; done
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=broker -days 1 \
  -addext subjectAltName=IP:127.0.0.1 -keyout broker.key -out broker.pem 2>/dev/null
sed -i "s/^listener 1883/listener $plain/" mosquitto.conf
printf 'user %s\nlistener %s 127.0.0.1\ncertfile broker.pem\nkeyfile broker.key\n' "$(id -un)" "$secure" >>mosquitto.conf
mosquitto -v -c mosquitto.conf 2>broker.log &
eventually "the broker" grep -q running broker.log

# play NAME CHAT_SETTINGS SCRIPT
play() {
  echo "{\"player\": {\"id\": \"$1\", \"nickname\": \"$1\"}, \"chat\": {\"host\": \"127.0.0.1\", $2}}" >"$1.json"
  printf 'tap start\nuntil control chat_ticker/chat\ntap chat_ticker/chat\nwait 0.5\ntap chat_room_event/join\n%b\n' "$3" |
    "$programs/reeflark-playtest" --services "$1.json" --set character.base.rank=5
}

# post USER AS TEXT (by address: a bare machine may have no hosts file that names localhost)
post() { mosquitto_pub -h 127.0.0.1 -p "$plain" -u "$1" -P "word of $1" -q 1 -t "reeflark/1.0/korean_event/$2" -m "$3"; }

play ann "\"port\": $plain, \"password\": \"word of ann\"" 'until text "bob: Hello ann" 200
expect text "Fair winds"
expect no-text forged
tap footer/message
type Hello bob
key return
until text "ann: Hello bob"' &
ann=$!
eventually "ann in the room" grep -q 'Sending SUBACK' broker.log

post mallory '<GMONLY>' 'forged order'
post mallory bob 'bob<forged line'
post '<GMONLY>' '<GMONLY>' 'Fair winds'

play bob "\"port\": $secure, \"password\": \"word of bob\", \"ca_file\": \"broker.pem\"" 'until text Ahoy!
tap footer/message
type Hello ann
key return
until text "ann: Hello bob"'
wait "$ann" || fail "ann's game"

play bob "\"port\": $plain, \"password\": \"a guess\"" 'wait 2\nuntil control chat_room_event/join\nexpect no-text Ahoy!'
grep -q 'not authorised' broker.log || fail "a wrong password got in"
