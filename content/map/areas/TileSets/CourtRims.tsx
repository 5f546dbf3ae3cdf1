<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="CourtRims" tilewidth="256" tileheight="184" tilecount="3" columns="0">
 <tileoffset x="0" y="56"/>
 <grid orientation="isometric" width="256" height="128"/>
 <tile id="0">
  <image width="256" height="184" source="../../tiles/rim_earth_bl.svg"/>
 </tile>
 <tile id="1">
  <image width="256" height="184" source="../../tiles/rim_earth_blbr.svg"/>
 </tile>
 <tile id="2">
  <image width="256" height="184" source="../../tiles/rim_earth_br.svg"/>
 </tile>
</tileset>
