<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="768" tileheight="438" tilecount="46" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="290" source="../../tiles/armchair_dusty.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="260" source="../../tiles/candles_out.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="128" source="../../tiles/carpet_tlbr.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="128" source="../../tiles/carpet_tlbrbl.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="128" source="../../tiles/carpet_tltrbr.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="420" source="../../tiles/clock_stopped.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="438" source="../../tiles/doorway_dark_l.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="438" source="../../tiles/doorway_dark_r.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="300" source="../../tiles/fern_potted.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="380" source="../../tiles/fireplace_cold.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="128" source="../../tiles/flagstones.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="420" source="../../tiles/lamp_out.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="420" source="../../tiles/shelf_dusty.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="270" source="../../tiles/table_dusty.svg"/>
 </tile>
 <tile id="14">
  <image width="256" height="438" source="../../tiles/wall_dark_l0.svg"/>
 </tile>
 <tile id="15">
  <image width="256" height="438" source="../../tiles/wall_dark_l1.svg"/>
 </tile>
 <tile id="16">
  <image width="256" height="438" source="../../tiles/wall_dark_l2.svg"/>
 </tile>
 <tile id="17">
  <image width="256" height="438" source="../../tiles/wall_dark_r0.svg"/>
 </tile>
 <tile id="18">
  <image width="256" height="438" source="../../tiles/wall_dark_r1.svg"/>
 </tile>
 <tile id="19">
  <image width="256" height="438" source="../../tiles/wall_dark_r2.svg"/>
 </tile>
 <tile id="20">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="21">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
 <tile id="22">
  <image width="256" height="380" source="../../tiles/hall_fireplace_v1.svg"/>
 </tile>
 <tile id="23">
  <image width="256" height="380" source="../../tiles/hall_fireplace_v2.svg"/>
 </tile>
 <tile id="24">
  <image width="256" height="380" source="../../tiles/hall_fireplace_v3.svg"/>
 </tile>
 <tile id="25">
  <image width="256" height="420" source="../../tiles/hall_clock_v1.svg"/>
 </tile>
 <tile id="26">
  <image width="256" height="420" source="../../tiles/hall_clock_v2.svg"/>
 </tile>
 <tile id="27">
  <image width="256" height="420" source="../../tiles/hall_clock_v3.svg"/>
 </tile>
 <tile id="28">
  <image width="256" height="420" source="../../tiles/hall_shelf_v1.svg"/>
 </tile>
 <tile id="29">
  <image width="256" height="420" source="../../tiles/hall_shelf_v2.svg"/>
 </tile>
 <tile id="30">
  <image width="256" height="420" source="../../tiles/hall_shelf_v3.svg"/>
 </tile>
 <tile id="31">
  <image width="256" height="290" source="../../tiles/hall_armchair_v1.svg"/>
 </tile>
 <tile id="32">
  <image width="256" height="290" source="../../tiles/hall_armchair_v2.svg"/>
 </tile>
 <tile id="33">
  <image width="256" height="290" source="../../tiles/hall_armchair_v3.svg"/>
 </tile>
 <tile id="34">
  <image width="256" height="270" source="../../tiles/hall_table_v1.svg"/>
 </tile>
 <tile id="35">
  <image width="256" height="270" source="../../tiles/hall_table_v2.svg"/>
 </tile>
 <tile id="36">
  <image width="256" height="270" source="../../tiles/hall_table_v3.svg"/>
 </tile>
 <tile id="37">
  <image width="256" height="420" source="../../tiles/hall_lamp_v1.svg"/>
 </tile>
 <tile id="38">
  <image width="256" height="420" source="../../tiles/hall_lamp_v2.svg"/>
 </tile>
 <tile id="39">
  <image width="256" height="420" source="../../tiles/hall_lamp_v3.svg"/>
 </tile>
 <tile id="40">
  <image width="256" height="260" source="../../tiles/hall_candles_v1.svg"/>
 </tile>
 <tile id="41">
  <image width="256" height="260" source="../../tiles/hall_candles_v2.svg"/>
 </tile>
 <tile id="42">
  <image width="256" height="260" source="../../tiles/hall_candles_v3.svg"/>
 </tile>
 <tile id="43">
  <image width="768" height="384" source="../../tiles/hall_carpet_v1.svg"/>
 </tile>
 <tile id="44">
  <image width="768" height="384" source="../../tiles/hall_carpet_v2.svg"/>
 </tile>
 <tile id="45">
  <image width="768" height="384" source="../../tiles/hall_carpet_v3.svg"/>
 </tile>
</tileset>
