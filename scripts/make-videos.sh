#!/usr/bin/env bash
# Makes the sample disc's four videos, disc/multimedia/*.avi: short films of
# pans and zooms over the disc's pictures and the album's drawings, with
# captions, each about the page of the album that opens it. Every shot keeps
# moving, so that playing, paused and stopped look different at a glance. The
# sound track is a soft tune all along, a few plucked notes over and over, with
# the film's title spoken in Italian over its first card: a film is heard
# from its first second to its last.
#
# The players read MPEG-4 video with MP3 sound in AVI; 320x240 at 15 frames a
# second and a mono sound of 8 kbit/s keep a film of about 13 seconds under
# 300 KiB, as the tests want. Run by hand, from anywhere (it takes a minute or
# two); it needs Debian's ffmpeg and espeak-ng (apt-get install ffmpeg
# espeak-ng) and the fonts the set-up installs. The videos it makes are
# committed.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in ffmpeg espeak-ng; do
  command -v $tool >/dev/null || { echo "make-videos: needs $tool (apt-get install $tool)" >&2; exit 1; }
done
SANS=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
# The chalk writing on the blackboard, which the drawing names as "Z003".
CHALK=/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf
for f in "$SANS" "$CHALK"; do
  [ -f "$f" ] || { echo "make-videos: needs $f (fonts-dejavu-core, fonts-urw-base35)" >&2; exit 1; }
done

W=320 H=240 FPS=15
FADE=0.5  # each shot dissolves into the next over this time
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }

# A file that drawtext reads as it is: no escaping, no expansion.
text() {
  local f
  f=$(mktemp -p "$work" text.XXXXXX)
  printf '%s' "$1" >"$f"
  echo "$f"
}

# The input options for a still picture held for SECONDS; drawings are
# rendered large enough to zoom into.
still() {
  local pic=$1 secs=$2
  local opts=(-loop 1 -framerate "$FPS" -t "$secs")
  [[ $pic == *.svg ]] && opts+=(-width 1280)
  printf '%s\n' "${opts[@]}" "-i" "$pic"
}

# The camera over a picture for SECONDS: a 4:3 window, zoomed from Z0 to Z1
# times the largest that fits, goes from (X0, Y0) to (X1, Y1), where 0 puts it
# against the picture's left or top edge and 1 against the right or bottom
# one. The window is mapped onto the whole picture, then the picture scaled to
# the frame, so that the two stretches cancel and the motion is sub-pixel.
# A touch of blur, as through a lens, keeps fine patterns from shimmering as
# they move, and the file small.
camera() {
  local secs=$1 z0=$2 z1=$3 x0=$4 x1=$5 y0=$6 y1=$7
  local last
  last=$(awk "BEGIN { print $secs * $FPS - 1 }")
  local p="(in/$last)"
  local wh="(min(H,W*3/4)/($z0+($z1-($z0))*$p))"
  local ww="($wh*4/3)"
  local l="((W-$ww)*($x0+($x1-($x0))*$p))"
  local t="((H-$wh)*($y0+($y1-($y0))*$p))"
  printf "format=yuv444p,perspective=x0='%s':y0='%s':x1='%s':y1='%s':x2='%s':y2='%s':x3='%s':y3='%s'" \
    "$l" "$t" "$l+$ww" "$t" "$l" "$t+$wh" "$l+$ww" "$t+$wh"
  printf ":interpolation=cubic:eval=frame,scale=%d:%d:flags=area,setsar=1,gblur=sigma=0.5" "$W" "$H"
}

# A caption across the bottom of the frame, coming in after a moment.
caption() {
  printf "drawtext=fontfile=%s:textfile=%s:expansion=none:fontsize=16:fontcolor=white" "$SANS" "$(text "$1")"
  printf ":box=1:boxcolor=black@0.55:boxborderw=5:x=(w-text_w)/2:y=h-text_h-12"
  printf ":alpha='min(1,max(0,(t-0.4)/0.4))'"
}

# shot OUT PICTURE SECONDS Z0 Z1 X0 X1 Y0 Y1 CAPTION
shot() {
  local out=$1 pic=$2 secs=$3
  local input
  mapfile -t input < <(still "$pic" "$secs")
  ff "${input[@]}" -vf "$(camera "$secs" "$4" "$5" "$6" "$7" "$8" "$9"),$(caption "${10}")" \
    -pix_fmt yuv420p -c:v ffv1 "$out"
}

# card OUT PICTURE SECONDS TINT COLOUR TITLE SUBTITLE FOOT
# A title over the picture, darkened with the tint, while the camera pans and
# draws back: the title slides in from the right, the subtitle and the foot
# fade in.
card() {
  local out=$1 pic=$2 secs=$3 tint=$4 colour=$5
  local input
  mapfile -t input < <(still "$pic" "$secs")
  local common="fontfile=$SANS:expansion=none:shadowcolor=black:shadowx=2:shadowy=2"
  ff "${input[@]}" -vf "$(camera "$secs" 1.8 1.25 0.0 1.0 0.8 0.4),eq=saturation=0.6,gblur=sigma=1.2,drawbox=color=$tint@0.62:t=fill,\
drawtext=$common:textfile=$(text "$6"):fontsize=28:fontcolor=$colour:y=h*0.28:x='(w-text_w)/2+w*pow(max(0,1-t/0.8),2)',\
drawtext=$common:textfile=$(text "$7"):fontsize=19:fontcolor=white:y=h*0.50:x=(w-text_w)/2:alpha='min(1,max(0,(t-0.6)/0.5))',\
drawtext=$common:textfile=$(text "$8"):fontsize=12:fontcolor=white:y=h*0.66:x=(w-text_w)/2:alpha='min(1,max(0,(t-1.0)/0.5))'" \
    -pix_fmt yuv420p -c:v ffv1 "$out"
}

# sound OUT SECONDS ROOT WORDS: the sound track of a film of SECONDS: a tune
# of plucked notes rising and falling over the chord of ROOT (a frequency, in
# Hz), an eighth of full scale, faded in and out; and the WORDS spoken by
# espeak-ng's Italian voice from 0.4 s, over the tune.
sound() {
  local out=$1 secs=$2 root=$3 words=$4
  # The note of each half second: 0, 4, 7, 12, 7, 4 semitones over the root.
  local step="mod(floor(t*2),6)"
  local semis="(4*eq($step,1)+7*eq($step,2)+12*eq($step,3)+7*eq($step,4)+4*eq($step,5))"
  local pluck="(1-exp(-300*mod(t,0.5)))*exp(-5*mod(t,0.5))"
  espeak-ng -v it -s 145 -a 120 -w "$work/voice.wav" "$words"
  ff -f lavfi -i "aevalsrc='0.125*$pluck*sin(2*PI*$root*pow(2,$semis/12)*t)':s=22050:d=$secs" \
    -i "$work/voice.wav" \
    -filter_complex "[0:a]afade=t=in:d=0.3,afade=t=out:st=$(awk "BEGIN { print $secs - 1 }"):d=1[tune];\
[1:a]aresample=22050,adelay=400,volume=0.5[voice];[tune][voice]amix=inputs=2:duration=first:normalize=0" \
    -ac 1 -c:a pcm_s16le "$out"
}

# film OUT TRANSITION ROOT WORDS SHOT... : the shots one after the other, each
# dissolving into the next with the transition, encoded as the players read
# it: MPEG-4 Simple Profile in AVI (FourCC FMP4), a key frame every two
# seconds, and the encoder's slower searches, which keep the moving drawings
# small; with the sound track of ROOT and WORDS, as MP3.
film() {
  local out=$1 transition=$2 root=$3 words=$4
  shift 4
  local inputs=() graph="" prev="0:v" offset=0 i=0
  for s in "$@"; do inputs+=(-i "$s"); done
  for s in "$@"; do
    local secs
    secs=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$s")
    if [ "$i" -gt 0 ]; then
      graph+="[$prev][$i:v]xfade=transition=$transition:duration=$FADE:offset=$offset[v$i];"
      prev="v$i"
    fi
    offset=$(awk "BEGIN { print $offset + $secs - $FADE }")
    i=$((i + 1))
  done
  sound "$work/sound.wav" "$(awk "BEGIN { print $offset + $FADE }")" "$root" "$words"
  ff "${inputs[@]}" -i "$work/sound.wav" -filter_complex "${graph%;}" -map "[$prev]" -map "$i:a" \
    -c:v mpeg4 -vtag FMP4 -q:v 10 -g $((2 * FPS)) -flags +mv4 -mbd rd -trellis 1 -cmp 2 -subcmp 2 \
    -last_pred 3 -dia_size 2 -r "$FPS" -pix_fmt yuv420p \
    -c:a libmp3lame -b:a 8k -ar 11025 -ac 1 "$out"
  echo "make-videos: $out, $(stat -c %s "$out") bytes"
}

# The mathematics lesson at the blackboard: the board with its axes and the
# function's formula, and the chalk graph on a layer of its own, drawn from
# left to right while the camera draws back to the whole board.
board() {
  local out=$1 secs=$2
  cat >"$work/board.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">
<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#2c5246"/><stop offset="1" stop-color="#1d3a31"/></linearGradient></defs>
<rect width="640" height="480" fill="#8a5a2b"/><rect x="20" y="20" width="600" height="430" fill="url(#b)"/>
<ellipse cx="480" cy="330" rx="120" ry="50" fill="#8fa79d" opacity="0.12"/><ellipse cx="230" cy="110" rx="90" ry="36" fill="#8fa79d" opacity="0.10"/>
<rect x="20" y="450" width="600" height="14" fill="#6e4620"/><rect x="480" y="444" width="34" height="7" fill="#f4f1e6"/><rect x="524" y="445" width="22" height="6" fill="#f2e27a"/>
<g stroke="#eef0e8" stroke-width="3" stroke-linecap="round" fill="none" opacity="0.9">
<path d="M40 360 H420 M410 352 L422 360 L410 368"/><path d="M110 436 V60 M102 72 L110 58 L118 72"/>
<path d="M170 354 V366 M230 354 V366 M290 354 V366 M350 354 V366 M104 300 H116 M104 240 H116 M104 180 H116 M104 120 H116"/>
</g>
<g fill="#eef0e8" font-family="Z003" font-size="30" opacity="0.95">
<text x="426" y="392">x</text><text x="124" y="70">y</text>
<text x="400" y="110" font-size="34">y = x² − 4x + 3</text>
<text x="420" y="170" font-size="26">Δ = 16 − 12 &gt; 0</text>
</g>
</svg>
EOF
  cat >"$work/graph.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">
<path d="M95 116 Q230 724 365 116" stroke="#f7f3d2" stroke-width="5" stroke-linecap="round" fill="none" opacity="0.95"/>
<g stroke="#f2e27a" stroke-width="3" fill="none"><circle cx="170" cy="360" r="8"/><circle cx="290" cy="360" r="8"/><circle cx="230" cy="420" r="8"/></g>
<g fill="#f2e27a" font-family="Z003" font-size="26"><text x="146" y="342">1</text><text x="300" y="342">3</text><text x="250" y="440">V(2, −1)</text></g>
<g fill="#f2e27a" font-family="Z003" font-size="30"><text x="410" y="232">x = 1  e  x = 3</text></g>
</svg>
EOF
  ff -loop 1 -framerate "$FPS" -t "$secs" -i "$work/board.svg" \
    -loop 1 -framerate "$FPS" -t "$secs" -i "$work/graph.svg" \
    -filter_complex "[1:v]format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='alpha(X,Y)*lt(X,90+160*(T-0.3))'[g];\
[0:v][g]overlay=format=auto,$(camera "$secs" 1.3 1.0 0.0 0.5 0.9 0.5),$(caption "Studio di funzione alla lavagna")" \
    -pix_fmt yuv420p -c:v ffv1 "$out"
}

mkdir -p "$work/elettro" "$work/classe" "$work/best02" "$work/best03"
foot="I.T.I. 1997/98"

# From the electronics thumbnail of the daily-life page: the laboratory.
e=$work/elettro
card "$e/0.mkv" disc/elettr2.bmp 2.5 0x1c2a5a yellow "Elettronica" "in laboratorio" "$foot"
shot "$e/1.mkv" disc/elettr1.bmp 2.5 1.05 1.7 0.3 0.0 0.6 0.1 "La legge di Ohm: V = R · I"
shot "$e/2.mkv" disc/elettr2.bmp 2.5 1.05 1.5 0.2 0.6 0.2 1.0 "Saldatura: occhio alle dita!"
shot "$e/3.mkv" disc/elettr3.bmp 2.5 1.1 1.7 0.3 1.0 0.5 0.8 "Misure con il tester"
shot "$e/4.mkv" assets/album/pictures/circuit.svg 2.5 1.4 1.4 0.1 0.6 0.5 0.6 "Il mitico circuito: funziona!"
card "$e/5.mkv" disc/elettr3.bmp 2.5 0x1c2a5a yellow "Fine" "Classe III B" "$foot"
film disc/multimedia/elettro.avi fade 262 "Elettronica, in laboratorio." "$e"/{0,1,2,3,4,5}.mkv

# From the study thumbnail: lessons, laboratory, library and tests.
c=$work/classe
card "$c/0.mkv" disc/studio2.bmp 2.5 0x1f4a25 yellow "La nostra classe" "momenti di studio" "$foot"
shot "$c/1.mkv" disc/studio1.bmp 2.5 1.1 1.6 0.0 0.25 0.1 0.3 "Il primo programma in C"
shot "$c/2.mkv" disc/studio4.bmp 2.5 1.1 1.6 0.0 0.9 0.6 0.7 "Laboratorio di informatica"
shot "$c/3.mkv" disc/studio8.bmp 2.5 1.5 1.05 0.2 0.8 0.2 0.6 "In biblioteca"
shot "$c/4.mkv" disc/studio9.bmp 2.5 1.05 1.5 0.0 0.5 0.1 0.3 "La verifica... silenzio!"
card "$c/5.mkv" disc/studio1.bmp 2.5 0x1f4a25 yellow "Fine" "Classe III B" "$foot"
film disc/multimedia/classe.avi slideleft 349 "La nostra classe: momenti di studio." "$c"/{0,1,2,3,4,5}.mkv

# From the mathematics teacher on the teachers' page: her lessons.
b=$work/best02
card "$b/0.mkv" disc/studio5.bmp 2.5 0x4a1c2c cyan "I momenti migliori" "seconda parte" "con la prof.ssa Tramezzani"
board "$b/1.mkv" 4
shot "$b/2.mkv" disc/studio5.bmp 2.5 1.05 1.6 0.0 0.2 0.1 0.35 "Il M.C.D. con Euclide"
shot "$b/3.mkv" disc/studio3.bmp 2.5 1.6 1.05 0.3 0.6 0.9 0.4 "Dal binario al decimale"
shot "$b/4.mkv" disc/divert3.bmp 2.5 1.05 1.5 0.2 0.5 0.3 0.9 "Oggi niente interrogazioni!"
card "$b/5.mkv" disc/divert3.bmp 2.5 0x4a1c2c cyan "Fine" "Classe III B" "$foot"
film disc/multimedia/best02.avi circleopen 392 "I momenti migliori, con la professoressa Tramezzani." "$b"/{0,1,2,3,4,5}.mkv

# From the fun thumbnail: parties, games and trips.
f=$work/best03
card "$f/0.mkv" disc/divert1.bmp 2.5 0x4a3010 cyan "I momenti migliori" "terza parte" "$foot"
shot "$f/1.mkv" disc/divert1.bmp 2.5 1.05 1.5 0.0 0.5 0.3 1.0 "Pizza di fine anno!"
shot "$f/2.mkv" disc/divert2.bmp 2.5 1.2 1.2 0.0 1.0 0.6 0.6 "La partita del secolo"
shot "$f/3.mkv" disc/tec2.bmp 2.5 1.5 1.05 0.1 0.5 0.9 0.5 "In gita alla MediaRtech"
shot "$f/4.mkv" disc/divert4.bmp 2.5 1.05 1.5 0.5 0.4 0.0 0.8 "Tutti al museo"
card "$f/5.mkv" disc/divert4.bmp 2.5 0x4a3010 cyan "Fine" "Classe III B" "$foot"
film disc/multimedia/best03.avi wipeleft 294 "I momenti migliori: feste, partite e gite." "$f"/{0,1,2,3,4,5}.mkv
