#!/usr/bin/env bash
# Replays, by keys in the real program, the amounts and texts a clerk types after a
# refusal, after Backspace, pasted, in full-width and at the money limit, and checks
# what the database holds after each:
#   login and the lock screen: a wrong password, then the right one, is taken;
#   仓库设置: "总仓" refused as a duplicate, then "二号库" stored alone;
#   店铺信息: a name of blanks refused, then " 某某店 " stored as typed;
#   员工资料: 基本工资 "." refused, then 3000 stored;
#   采购 line dialog (F10): pasted " 12 ", "1,000", "+7", "１２３" and a typed 0.015
#     金额提成 stored as 12, 1000, 7, 123, 0.015; typed "１２３" stored 123; "-5" and
#     "1e5" refused, then what is typed next stored; a price of 9999999999999.99
#     refused, and a line that would take the total past the limit refused;
#   采购付款: "." refused then 50, 0 refused then -50, Backspace then -50: each stored;
#   销售收款: Backspace then -50 read "-50" in the field and stored;
#   采购: lines of 5000000000 and 5000000000 refused as past the limit, then
#     4999999999.99 taken: lines and header kept to the cent at the limit.
# It builds, installs the program into a scratch program folder, starts it under Xvfb
# with a window manager and drives it with xdotool; screenshots go to $REPLAY_OUT.
# Missing tools (Xvfb, openbox, xdotool, xclip, ImageMagick, the sqlcipher shell) are
# installed with apt-get. Prints one line per check and exits non-zero if one fails.
# Clicks (menu headings, the list windows' 新增) are placed for a 1280x900 screen.
#
#   scripts/replay-amounts.sh [display number, default 44]
#   REPLAY_NO_BUILD=1 skips the build; REPLAY_OUT names the screenshots' folder.
set -euo pipefail
cd "$(dirname "$0")/.."
num="${1:-44}"
out="${REPLAY_OUT:-/tmp/replay-amounts}"
home="$(mktemp -d /tmp/replay-home.XXXXXX)"
export DISPLAY=":$num"

need=()
for t in Xvfb:xvfb openbox:openbox xdotool:xdotool xclip:xclip import:imagemagick sqlcipher:sqlcipher; do
  command -v "${t%%:*}" >/dev/null || need+=("${t#*:}")
done
if [ ${#need[@]} -gt 0 ]; then apt-get install -y --no-install-recommends "${need[@]}" >/dev/null; fi

[ -n "${REPLAY_NO_BUILD:-}" ] || scripts/build.sh
mkdir -p "$out" "$home/数据备份库"
rm -f "$out"/*.png
cmake --install build --prefix "$home" >/dev/null
dbpw=Replay42
(umask 077; printf '[database]\npassword=%s\n\n[admin]\ndefault_password=888\n' "$dbpw" >"$home/VKRSJ.ini")
"$home/mkdb" "$home" >/dev/null

if [ -e "/tmp/.X$num-lock" ] && kill -0 "$(tr -d ' ' <"/tmp/.X$num-lock")" 2>/dev/null; then
  echo "display :$num is in use: name a free one" >&2
  exit 2
fi
pids=()
app=
# The program asks before it ends: it is killed; its database is written at each save.
cleanup() {
  [ -z "$app" ] || kill -9 "$app" 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
}
trap cleanup EXIT
Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# --- The keyboard, the screen and the database --------------------------------
fails=0
step=0
key() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.25; done; }
typed() { xdotool type --delay 120 -- "$1"; sleep 0.4; }
pasted() { printf '%s' "$1" | xclip -selection clipboard; sleep 0.2; xdotool key --clearmodifiers ctrl+v; sleep 0.4; }
shot() { step=$((step + 1)); import -window root "$out/$(printf %02d $step)-$1.png"; }
focused() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }
# Waits until the window holding the focus is named $1 (a pattern).
focus_on() {
  # shellcheck disable=SC2053
  for _ in $(seq 1 60); do [[ "$(focused)" == $1 ]] && return 0; sleep 0.25; done
  echo "FAIL the focus never reached \"$1\" (it is in \"$(focused)\")"
  shot "lost-focus"
  exit 1
}
# Enter until a window other than $1 holds the focus (a box, a list, the window below).
enter_until_left() {
  for _ in $(seq 1 15); do
    key Return
    sleep 0.3
    [ "$(focused)" != "$1" ] && return 0
  done
  echo "FAIL Enter never left \"$1\""
  exit 1
}
# Clicks at x,y of the window named $1 (client coordinates).
click_in() {
  local w
  w=$(xdotool search --name "^$1" | head -1)
  xdotool mousemove --window "$w" "$2" "$3" click 1
  sleep 0.6
}
# The text of the field holding the focus, copied as a person would (the whole of it
# stays selected).
field_text() {
  printf '' | xclip -selection clipboard
  key ctrl+a ctrl+c
  xclip -o -selection clipboard
}
sql() { printf "PRAGMA key='%s';\n%s;\n" "$dbpw" "$1" | sqlcipher "$home/VKRSJData1.mdb"; }
check() {
  if [ "$2" = "$3" ]; then echo "ok   $1: $3"; else
    echo "FAIL $1: expected [$2], got [$3]"
    fails=$((fails + 1))
  fi
}
main="Vekora软件手机行业版"
# A menu item: the heading's x on the menu bar, then the item's place under it.
menu() {
  click_in "$main" "$1" 8
  for _ in $(seq 1 "$2"); do key Down; done
  key Return
  sleep 1
}

# Opens the line dialog (F10), takes the first warehouse from its list and types the
# model and serial $1, and leaves the focus on the price.
line="新增采购明细"
line_of() {
  key F10
  focus_on "$line"
  key Return # 仓库仓位: its list
  focus_on "仓库设置"
  key Return
  focus_on "$line"
  key Return
  typed "华星 X1"
  key Return
  typed "$1"
  key Return Return
}

# Leaves the line dialog and posts the purchase (F8) with nothing paid.
post_unpaid() {
  key Escape
  focus_on "$main*"
  click_in "$main" 663 250 # 实付额
  key ctrl+a
  typed 0
  key Tab F8
  sleep 1.5
}

# --- Login and the lock screen ------------------------------------------------
"$home/vkrsj" --home "$home" >"$out/program.log" 2>&1 &
app=$!
focus_on "登录系统"
key Down Return
typed 123
key Return
focus_on "提示"
shot login-refused
key Return
focus_on "登录系统"
typed 888
key Return
for _ in $(seq 1 40); do xdotool search --name "^$main" >/dev/null && break; sleep 0.25; done
sleep 2
w=$(xdotool search --name "^$main" | head -1)
xdotool windowmove "$w" 0 0 windowsize "$w" 1270 860
sleep 1
shot logged-in
check "login after a wrong password" "the main window" "$(xdotool getwindowname "$w" | grep -q "^$main" && echo the main window)"

menu 22 7 # 系统 > 暂时离开系统
lock="本系统已被锁定，请输入用户密码，解除锁定"
focus_on "$lock"
typed 111
key Return
focus_on "提示"
shot lock-refused
key Return
focus_on "$lock"
typed 888
key Return
sleep 1.5
# Unlocked: the lock screen is gone and no box stands in its place.
state=unlocked
xdotool search --onlyvisible --name "^$lock" >/dev/null && state="locked, the focus in \"$(focused)\""
check "lock screen after a wrong password" unlocked "$state"

# --- A duplicate warehouse, a shop name of blanks -----------------------------
menu 72 1 # 基本资料 > 仓库设置
focus_on "仓库设置"
click_in "仓库设置" 121 22 # 新增
focus_on "新增仓库"
typed "总仓"
key Return
sleep 0.5
typed "总仓"
key Return
focus_on "警告"
shot warehouse-duplicate
key Return
focus_on "新增仓库"
typed "二号库"
key Return
sleep 0.5
key Escape
sleep 0.5
key Escape
sleep 0.5
check "warehouses" "总仓,二号库" "$(sql 'select group_concat(ck) from (select ck from ck order by id)')"

menu 22 1 # 系统 > 店铺信息
focus_on "填写店铺信息"
typed "   "
enter_until_left "填写店铺信息"
shot shop-name-refused
key Return
focus_on "填写店铺信息"
typed " 某某店 "
enter_until_left "填写店铺信息"
check "shop name" "[ 某某店 ]" "$(sql "select '['||mczc||']' from danwei")"

# --- A salary after a refusal -------------------------------------------------
menu 72 7 # 基本资料 > 员工资料
sleep 1
shot employees
click_in "$main" 945 449 # 新增
focus_on "新增员工资料"
typed "张三"
key Return Return Return Return Return Return
typed "."
enter_until_left "新增员工资料"
shot salary-refused
key Return
focus_on "新增员工资料"
typed 3000
key Return Return Return # 身份证号, 备注说明, saved
sleep 0.5
key Escape
check "salary" "3000.0" "$(sql "select jbgz from yg where xm = '张三'")"
click_in "$main" 1245 449 # 关闭
sleep 0.5

# --- The purchase line dialog -------------------------------------------------
sql "insert into ghs (mc) values ('甲厂'); insert into kh (mc) values ('乙店')"
menu 133 1 # 日常业务 > 采购
sleep 1
key Return # 经办人: its list
focus_on "选择员工资料"
key Return
focus_on "$main*"
enter_until_left "$(focused)" # on to 厂商, whose Enter opens its list
focus_on "选择厂商资料"
key Return
sleep 0.8
line_of A001
pasted " 12 "
key Return
pasted "1,000"
key Return
pasted "+7"
key Return
pasted "１２３"
key Return
typed 0.015
key Return
typed "黑色"
key Return
shot line-pasted
key Return # saved; the dialog stays for the next line
sleep 0.8
typed "华星 X1"
key Return
typed A002
key Return Return
typed "１２３"
key Return
typed -5
key Return
typed 1e5
shot line-typed
enter_until_left "$line"
shot line-minus-refused
key Return
focus_on "$line"
typed 5
enter_until_left "$line"
shot line-letters-refused
key Return
focus_on "$line"
typed 100
key Return Return Return Return Return # 数量提成, 金额提成, 颜色配置 (filled), 备注说明, saved
sleep 0.5
shot line-saved
[ "$(focused)" = "$line" ] || { echo "FAIL the second line was not saved"; exit 1; }
key Return # 品牌型号 again, filled: on to the serial
typed A003
key Return Return
typed 9999999999999.99
enter_until_left "$line"
shot line-past-limit
key Return
focus_on "$line"
typed 9999999999.99
enter_until_left "$line"
shot total-past-limit
key Return
focus_on "$line"
post_unpaid
check "purchase lines (jj xjpf xjls slt jet)" \
  "A001 12.0 1000.0 7.0 123.0 0.015,A002 123.0 5.0 100.0 123.0 0.015" \
  "$(sql "select group_concat(l, ',') from (select txm||' '||jj||' '||xjpf||' '||xjls||' '||slt||' '||jet as l from cgglc order by id)")"
check "purchase header (hjje yfe sfe qk shbj)" "135.0 135.0 0.0 135.0 已审核" \
  "$(sql "select hjje||' '||yfe||' '||sfe||' '||qk||' '||shbj from cgglz")"
key Escape
sleep 0.5

# --- Payments and receipts ----------------------------------------------------
payment="新增付款"
# Opens the payment dialog of the list under the menu item and picks the open document.
new_payment() {
  menu 257 "$1"
  sleep 1
  click_in "$main" 945 427 # 新增
  focus_on "$2"
  key Return # 单号: the open documents
  sleep 1
  key Return
  focus_on "$2"
  key Return Return # 厂商, 本次付款
}
new_payment 2 "$payment"
enter_until_left "$payment" # on to 经办人, whose Enter opens its list
focus_on "选择员工资料"
key Return
focus_on "$payment"
key shift+Tab # back in 本次付款, its text selected
typed .
enter_until_left "$payment"
shot payment-point-refused
key Return
focus_on "$payment"
typed 50
enter_until_left "$payment" # saved: the next payment's document list opens
key Return
focus_on "$payment"
key Return Return
enter_until_left "$payment" # 0
shot payment-zero-refused
key Return
focus_on "$payment"
typed -50
enter_until_left "$payment"
key Return
focus_on "$payment"
key Return Return BackSpace
shot payment-backspace
typed -50
enter_until_left "$payment"
key Escape
sleep 0.5
key Escape
sleep 0.5
click_in "$main" 1245 427 # 关闭
check "payments" "50.0,-50.0,-50.0" "$(sql "select group_concat(je) from (select je from fkfx order by id)")"
check "purchase paid and owed" "-50.0 185.0" "$(sql "select sfe||' '||qk from cgglz")"

sql "insert into xsglz (dh, rq, kdrq, kh, hjsl, hjje, yhe, yse, sse, qk, jsr, shbj) values
     ('XSD20240101001', '2024-01-01', '2024-01-01', '乙店', 1, 1000, 0, 1000, 0, 1000, '张三', '已审核')"
payment="新增收款"
new_payment 4 "$payment"
key BackSpace
shot receipt-backspace
typed -50
check "receipt field after Backspace then -50" "-50" "$(field_text)"
enter_until_left "$payment" # on to 经办人, whose Enter opens its list
focus_on "选择员工资料"
key Return
focus_on "$payment"
enter_until_left "$payment"
key Escape
sleep 0.5
key Escape
check "receipts" "-50.0" "$(sql "select group_concat(je) from skfx")"
check "sales paid and owed" "-50.0 1050.0" "$(sql "select sse||' '||qk from xsglz")"

# --- Two lines whose total would pass the limit --------------------------------
# A purchase of 5000000000 then 5000000000: the second line is refused, then
# 4999999999.99 brings the total to the limit itself, kept to the cent.
menu 133 1 # 日常业务 > 采购
sleep 1
key Return
focus_on "选择员工资料"
key Return
focus_on "$main*"
enter_until_left "$(focused)"
focus_on "选择厂商资料"
key Return
sleep 0.8
line_of B001
typed 5000000000
key Return Return Return Return Return
typed "黑色"
key Return Return # 备注说明, saved
sleep 0.8
[ "$(focused)" = "$line" ] || { echo "FAIL the first line at half the limit was not saved"; exit 1; }
typed "华星 X1"
key Return
typed B002
key Return Return
typed 5000000000
enter_until_left "$line"
shot two-lines-past-limit
key Return
focus_on "$line"
typed 4999999999.99
key Return Return Return Return Return Return Return # on through 备注说明, saved
sleep 0.8
shot two-lines-at-limit
post_unpaid
shot two-lines-posted
newest="(select max(dh) from cgglz)"
check "lines at the limit (txm jj)" "B001 5000000000.0,B002 4999999999.99" \
  "$(sql "select group_concat(l, ',') from (select txm||' '||jj as l from cgglc where dh = $newest order by id)")"
check "header at the limit (hjje yfe qk shbj)" "9999999999.99 9999999999.99 9999999999.99 已审核" \
  "$(sql "select hjje||' '||yfe||' '||qk||' '||shbj from cgglz where dh = $newest")"
key Escape
sleep 0.5

echo "$fails failed; screenshots in $out, the program folder $home"
[ "$fails" -eq 0 ]
