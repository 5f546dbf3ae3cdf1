<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Court" tilewidth="1024" tileheight="512" tilecount="4" columns="0">
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="512" height="256" source="../../tiles/court_flagstones_small.svg"/>
 </tile>
 <tile id="1">
  <image width="1024" height="512" source="../../tiles/court_lawn_a.svg"/>
 </tile>
 <tile id="2">
  <image width="1024" height="512" source="../../tiles/court_lawn_b.svg"/>
 </tile>
 <tile id="3">
  <image width="512" height="256" source="../../tiles/court_lawn_small.svg"/>
 </tile>
</tileset>
