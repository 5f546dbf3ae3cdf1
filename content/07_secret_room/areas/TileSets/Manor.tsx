<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="256" tileheight="438" tilecount="36" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="128" source="../../tiles/boards.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="260" source="../../tiles/candles_out.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="240" source="../../tiles/chest_locked.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="330" source="../../tiles/crates.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="128" source="../../tiles/flagstones.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="340" source="../../tiles/lantern_out.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="420" source="../../tiles/shelf_dusty.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="438" source="../../tiles/wall_secret_l0.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="438" source="../../tiles/wall_secret_l1.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="438" source="../../tiles/wall_secret_l2.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="438" source="../../tiles/wall_secret_r0.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="438" source="../../tiles/wall_secret_r1.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="438" source="../../tiles/wall_secret_r2.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="14">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
 <tile id="15">
  <image width="256" height="240" source="../../tiles/secret_chest_v1.svg"/>
 </tile>
 <tile id="16">
  <image width="256" height="240" source="../../tiles/secret_chest_v2.svg"/>
 </tile>
 <tile id="17">
  <image width="256" height="240" source="../../tiles/secret_chest_v3.svg"/>
 </tile>
 <tile id="18">
  <image width="256" height="420" source="../../tiles/secret_shelf_v1.svg"/>
 </tile>
 <tile id="19">
  <image width="256" height="420" source="../../tiles/secret_shelf_v2.svg"/>
 </tile>
 <tile id="20">
  <image width="256" height="420" source="../../tiles/secret_shelf_v3.svg"/>
 </tile>
 <tile id="21">
  <image width="256" height="260" source="../../tiles/secret_candles_v1.svg"/>
 </tile>
 <tile id="22">
  <image width="256" height="260" source="../../tiles/secret_candles_v2.svg"/>
 </tile>
 <tile id="23">
  <image width="256" height="260" source="../../tiles/secret_candles_v3.svg"/>
 </tile>
 <tile id="24">
  <image width="256" height="330" source="../../tiles/secret_crates_v1.svg"/>
 </tile>
 <tile id="25">
  <image width="256" height="330" source="../../tiles/secret_crates_v2.svg"/>
 </tile>
 <tile id="26">
  <image width="256" height="330" source="../../tiles/secret_crates_v3.svg"/>
 </tile>
 <tile id="27">
  <image width="256" height="340" source="../../tiles/secret_lamp_east_v1.svg"/>
 </tile>
 <tile id="28">
  <image width="256" height="340" source="../../tiles/secret_lamp_east_v2.svg"/>
 </tile>
 <tile id="29">
  <image width="256" height="340" source="../../tiles/secret_lamp_east_v3.svg"/>
 </tile>
 <tile id="30">
  <image width="256" height="340" source="../../tiles/secret_lamp_front_v1.svg"/>
 </tile>
 <tile id="31">
  <image width="256" height="340" source="../../tiles/secret_lamp_front_v2.svg"/>
 </tile>
 <tile id="32">
  <image width="256" height="340" source="../../tiles/secret_lamp_front_v3.svg"/>
 </tile>
 <tile id="33">
  <image width="256" height="340" source="../../tiles/secret_lamp_north_v1.svg"/>
 </tile>
 <tile id="34">
  <image width="256" height="340" source="../../tiles/secret_lamp_north_v2.svg"/>
 </tile>
 <tile id="35">
  <image width="256" height="340" source="../../tiles/secret_lamp_north_v3.svg"/>
 </tile>
</tileset>
