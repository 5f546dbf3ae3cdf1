<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="256" tileheight="498" tilecount="35" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="128" source="../../tiles/bed.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="220" source="../../tiles/crate.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="330" source="../../tiles/crates.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="300" source="../../tiles/fern_potted.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="498" source="../../tiles/greenhouse_door_r.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="498" source="../../tiles/greenhouse_glass_l.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="498" source="../../tiles/greenhouse_glass_r.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_l.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_r.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="300" source="../../tiles/plant_withered.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="270" source="../../tiles/table_dusty.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="128" source="../../tiles/terracotta.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
 <tile id="14">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_north_v1.svg"/>
 </tile>
 <tile id="15">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_north_v2.svg"/>
 </tile>
 <tile id="16">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_north_v3.svg"/>
 </tile>
 <tile id="17">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_west_v1.svg"/>
 </tile>
 <tile id="18">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_west_v2.svg"/>
 </tile>
 <tile id="19">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_west_v3.svg"/>
 </tile>
 <tile id="20">
  <image width="256" height="498" source="../../tiles/greenhouse_door_v1.svg"/>
 </tile>
 <tile id="21">
  <image width="256" height="498" source="../../tiles/greenhouse_door_v2.svg"/>
 </tile>
 <tile id="22">
  <image width="256" height="498" source="../../tiles/greenhouse_door_v3.svg"/>
 </tile>
 <tile id="23">
  <image width="256" height="270" source="../../tiles/greenhouse_table_v1.svg"/>
 </tile>
 <tile id="24">
  <image width="256" height="270" source="../../tiles/greenhouse_table_v2.svg"/>
 </tile>
 <tile id="25">
  <image width="256" height="270" source="../../tiles/greenhouse_table_v3.svg"/>
 </tile>
 <tile id="26">
  <image width="256" height="270" source="../../tiles/greenhouse_bench_v1.svg"/>
 </tile>
 <tile id="27">
  <image width="256" height="270" source="../../tiles/greenhouse_bench_v2.svg"/>
 </tile>
 <tile id="28">
  <image width="256" height="270" source="../../tiles/greenhouse_bench_v3.svg"/>
 </tile>
 <tile id="29">
  <image width="256" height="300" source="../../tiles/greenhouse_plant_v1.svg"/>
 </tile>
 <tile id="30">
  <image width="256" height="300" source="../../tiles/greenhouse_plant_v2.svg"/>
 </tile>
 <tile id="31">
  <image width="256" height="300" source="../../tiles/greenhouse_plant_v3.svg"/>
 </tile>
 <tile id="32">
  <image width="256" height="330" source="../../tiles/greenhouse_crates_v1.svg"/>
 </tile>
 <tile id="33">
  <image width="256" height="330" source="../../tiles/greenhouse_crates_v2.svg"/>
 </tile>
 <tile id="34">
  <image width="256" height="330" source="../../tiles/greenhouse_crates_v3.svg"/>
 </tile>
</tileset>
