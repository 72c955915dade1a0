#!/usr/bin/env bash
# Makes the update check's test fixtures (needs the openssl program): a certificate for
# 127.0.0.1 with its key, a signing key pair of the update feed, and feeds signed with it.
# Run in this folder; the files it writes are kept in the tree.
set -euo pipefail
openssl req -x509 -newkey rsa:2048 -nodes -days 36500 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout localhost.key -out localhost.crt 2>/dev/null
openssl genpkey -algorithm ed25519 -out feed-signing.key
# The raw 32-byte public key is the last 32 bytes of its DER form.
openssl pkey -in feed-signing.key -pubout -outform DER | tail -c 32 | base64 -w0 >feed-public-key.txt
# feed NAME VERSION PAGE [SIGNED-INSTEAD]: a feed whose release is VERSION at PAGE, signed as
# SIGNED-INSTEAD says when given (a forgery).
feed()
{
    local release signed
    release=$(printf '{"version": "%s", "page": "%s"}' "$2" "$3")
    signed=${4:-$release}
    printf '%s' "$signed" >signed.tmp
    openssl pkeyutl -sign -rawin -inkey feed-signing.key -in signed.tmp -out signature.tmp
    printf '{"release": "%s", "signature": "%s"}\n' "$(printf '%s' "$release" | base64 -w0)" \
        "$(base64 -w0 <signature.tmp)" >"$1"
    rm signed.tmp signature.tmp
}
feed feed-newer.json 9.0.0 https://mirvo.example/download
feed feed-current.json 0.1.0 https://mirvo.example/download
feed feed-forged.json 9.0.0 https://mirvo.example/download '{"version": "0.0.1", "page": "https://mirvo.example/download"}'
feed feed-plain-page.json 9.0.0 http://mirvo.example/download
