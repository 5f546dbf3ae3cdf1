<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="256" tileheight="320" tilecount="14" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="200" source="../../tiles/bench_broken.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="128" source="../../tiles/cobbles.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="128" source="../../tiles/cobbles_bl.svg"/>
 </tile>
 <tile id="3">
  <image width="256" height="128" source="../../tiles/cobbles_tr.svg"/>
 </tile>
 <tile id="4">
  <image width="256" height="200" source="../../tiles/crate.svg"/>
 </tile>
 <tile id="5">
  <image width="256" height="280" source="../../tiles/crates.svg"/>
 </tile>
 <tile id="6">
  <image width="256" height="128" source="../../tiles/grass.svg"/>
 </tile>
 <tile id="7">
  <image width="256" height="128" source="../../tiles/grass_flowers.svg"/>
 </tile>
 <tile id="8">
  <image width="256" height="128" source="../../tiles/grass_tall.svg"/>
 </tile>
 <tile id="9">
  <image width="256" height="320" source="../../tiles/lantern_lit.svg"/>
 </tile>
 <tile id="10">
  <image width="256" height="320" source="../../tiles/lantern_out.svg"/>
 </tile>
 <tile id="11">
  <image width="256" height="256" source="../../tiles/signpost.svg"/>
 </tile>
 <tile id="12">
  <image width="256" height="128" source="../../tiles/walkable.svg"/>
 </tile>
 <tile id="13">
  <image width="256" height="128" source="../../tiles/fog.svg"/>
 </tile>
</tileset>
