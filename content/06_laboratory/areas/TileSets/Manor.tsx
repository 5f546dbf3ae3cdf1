<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="256" tileheight="498" tilecount="13" columns="0">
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
  <image width="256" height="498" source="../../tiles/greenhouse_door_r.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="498" source="../../tiles/greenhouse_glass_l.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="498" source="../../tiles/greenhouse_glass_r.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_l.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="498" source="../../tiles/greenhouse_pane_r.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="300" source="../../tiles/plant_withered.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="270" source="../../tiles/table_dusty.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="128" source="../../tiles/terracotta.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
</tileset>
